// The vector diagram: loci and present vectors of the checked rows.
#include "DiagramGeometry.h"
#include "DunamainXP.h"

#include <QPainter>

namespace Duna {

using namespace Platform;

namespace {

// Paints the whole picture white and draws the two axes through the centre pixel. Antialiasing is
// off so each one-pixel line covers whole pixels.
void AxesAndWhite(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, Diagram::Width, Diagram::Height, Qt::white);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.drawLine(0, Diagram::CentreY, Diagram::Width, Diagram::CentreY);
    p.drawLine(Diagram::CentreX, 0, Diagram::CentreX, Diagram::Height);
}

// Draws the part of a-b that the picture shows. The painter gets only
// coordinates next to the picture, however far off the ends are.
void DrawClipped(QPainter& p, const Diagram::TPixel& a, const Diagram::TPixel& b)
{
    // ClipToPicture gives nothing when the segment misses the picture. Otherwise its ends lie at
    // most one pixel outside the picture, so casting them to int loses nothing.
    if (const auto seg = Diagram::ClipToPicture(a, b))
        p.drawLine(QPoint(int(seg->A.X), int(seg->A.Y)), QPoint(int(seg->B.X), int(seg->B.Y)));
}

} // namespace

void TForm1::CreateDiagram()
{
    TFormState& s = *m_state;
    auto* image = new TMImage(Client);
    image->setGeometry(16, 128, Diagram::Width, Diagram::Height);
    image->setCursor(Qt::CrossCursor);
    image->OnMouseMove = [this](QObject* snd, int x, int y) { Image1MouseMove(snd, x, y); };
    image->OnMouseLeave = [this](QObject* snd) { CMMouseLeave(snd); };
    image->lower(); // the axis labels and read-outs are drawn over it
    s.DiagramImage = image;

    *m_diagramBitmap = QImage(Diagram::Width, Diagram::Height, QImage::Format_RGB32);
    m_diagramBitmap->fill(Qt::white);
    // The state gets a plain pointer to the bitmap the form's own pointer holds, so both draw into
    // the same image.
    s.DiagramBitmap = m_diagramBitmap.get();
}

void TForm1::DrawEmptyDiagram()
{
    TMImage* image = m_state->DiagramImage;
    // The empty picture is drawn into a separate image, so the stored bitmap keeps whatever was
    // last drawn into it.
    QImage picture(Diagram::Width, Diagram::Height, QImage::Format_RGB32);
    AxesAndWhite(picture);
    image->ShowCopyOf(picture);
}

// Resets the stored bitmap to white with axes, but does not show it; the caller shows it after
// drawing.
void TForm1::ClearDiagram() { AxesAndWhite(*m_state->DiagramBitmap); }

void TForm1::DrawLoci()
{
    TFormState& s = *m_state;
    // Loci start from a cleared bitmap, so a row unchecked since the last draw leaves no trace.
    ClearDiagram();
    {
        // The painter lives in its own block, so it has finished with the bitmap before the copy
        // at the end is shown.
        QPainter p(s.DiagramBitmap);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int r = 1; r <= RowCount; ++r) {
            p.setPen(QPen(ToQColor(RowColor(r)), 1, Qt::SolidLine));
            if (!s.Table().Checked[r])
                continue;
            // Consecutive locus points are joined in order, with the same scale the vectors use. A
            // segment running partly outside the picture is clipped rather than dropped, and a
            // value too large for 32 bits throws XMat::EOverflow out of the drawing.
            Diagram::TPixel last = Diagram::PixelOf(s.Table().Loci[r][0].Re, s.Table().Loci[r][0].Im, s.DiagramScale);
            for (int j = 1; j < LociPoints; ++j) {
                const Diagram::TPixel next = Diagram::PixelOf(s.Table().Loci[r][j].Re, s.Table().Loci[r][j].Im, s.DiagramScale);
                DrawClipped(p, last, next);
                last = next;
            }
        }
    }
    s.DiagramImage->ShowCopyOf(*s.DiagramBitmap);
}

void TForm1::DrawPresentVectors()
{
    // Nothing is cleared here: the vectors go on top of what the bitmap holds, normally the loci
    // from DrawLoci.
    TFormState& s = *m_state;
    {
        QPainter p(s.DiagramBitmap);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int k = 1; k <= RowCount; ++k) {
            if (!RowActive(k) || !s.Table().Checked[k])
                continue;
            const TFeedRow& row = s.Table().FeedRows[k];
            const TComplex V = XMat::LineWaveAt(row.Drive, row.Load, s.Table().LineZ0[k], s.Table().LineLen[k], s.Table().CurrentMode);
            p.setPen(QPen(ToQColor(RowColor(k)), 1, Qt::SolidLine));
            // The tip offsets are kept in the state, and each drawn row overwrites them. With
            // several rows checked, the last row drawn is the one left there.
            s.VectorTipX = Diagram::ScaledOffset(V.Re, s.DiagramScale);
            s.VectorTipY = Diagram::ScaledOffset(V.Im, s.DiagramScale);
            // Screen y grows downward, so the imaginary offset is subtracted. The sums are widened
            // to 64 bits so the centre plus a 32-bit offset cannot overflow.
            DrawClipped(p, {Diagram::CentreX, Diagram::CentreY},
                        {Diagram::CentreX + int64_t{s.VectorTipX}, Diagram::CentreY - int64_t{s.VectorTipY}});
        }
    }
    s.DiagramImage->ShowCopyOf(*s.DiagramBitmap);
}

void TForm1::AutoScaleDiagram()
{
    TFormState& s = *m_state;
    s.DiagramScale = Diagram::AutoScale(s.Table().MaxRe, s.Table().MaxIm);
    // The autoscale is kept as the base, so the zoom slider always works from it.
    s.BaseScale = s.DiagramScale;
}

void TForm1::TrackBar1Change(QObject*)
{
    TFormState& s = *m_state;
    // The scale is derived from the base each time, not from the current scale, so moving the
    // slider back to 10 restores the autoscale exactly. Loci are redrawn, then every row is
    // evaluated again from the last down to the first.
    s.DiagramScale = Diagram::ZoomScale(s.BaseScale, TrackBar1->Position());
    DrawLoci();
    for (int r = RowCount; r >= 1; --r)
        EvaluateRow(r);
}

void TForm1::Image1MouseMove(QObject*, int X, int Y)
{
    TFormState& s = *m_state;
    // The inverse of PixelOf, with y flipped: at scale 2, a pointer 10 pixels right of and 4 above
    // the centre reads 5 and 2.
    s.MouseReadX = Diagram::ReadOut(X - Diagram::CentreX, s.DiagramScale);
    s.MouseReadY = Diagram::ReadOut(Diagram::CentreY - Y, s.DiagramScale);
    Xlb->SetCaption(QString::number(s.MouseReadX));
    YLb->SetCaption(QString::number(s.MouseReadY));
}

void TForm1::CMMouseLeave(QObject*)
{
    Xlb->SetCaption(QStringLiteral("0"));
    YLb->SetCaption(QStringLiteral("0"));
}

} // namespace Duna
