/*
 * Lays a build sheet out on two A4 pages through a QPainter, the same way for the printer and for
 * PDF. TPageWriter keeps a running top inside a page rectangle: each text or table is drawn there
 * and moves the top down by its height plus a gap, so the order of calls is the order on the page.
 * The first page holds the title, the date, the tables, the line notes and the junction. The
 * second holds the top view drawn by DrawTopView, with the layout note and the azimuth pattern
 * below it. WriteBuildSheetPdf paints into a QPdfWriter over a QSaveFile and commits only after
 * painting.
 */
#include "buildsheet/SheetPainter.h"

#include "geometry/PatternPlot.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace Duna {

namespace {

// Lines of text and tables down the page from a running top.
class TPageWriter {
public:
    // The running top starts at the top edge of the given rectangle; a new writer on the same
    // painter starts over.
    TPageWriter(QPainter& p, QRectF page) : m_p(p), m_page(page), m_top(page.top()) {}

    void Text(const QString& text, double points, bool bold = false)
    {
        QFont f = m_p.font();
        f.setPointSizeF(points);
        f.setBold(bold);
        m_p.setFont(f);
        // The box runs from the running top to the page's bottom, so wrapped text takes as many
        // lines as it needs; used reports the height actually drawn, which advances the top.
        const QRectF box(m_page.left(), m_top, m_page.width(), m_page.bottom() - m_top);
        QRectF used;
        m_p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        m_top += used.height() + Gap();
    }

    void Table(const BuildSheet::TTable& t)
    {
        if (t.Rows.empty())
            return;
        QFont f = m_p.font();
        f.setPointSizeF(10);
        f.setBold(false);
        m_p.setFont(f);
        const QFontMetricsF fm(f, m_p.device());
        // Cells are padded on each side by 0.4 of a line's height at 10 points.
        const double pad = fm.height() * 0.4;
        // The header fixes the column count: cells of a row beyond it are neither measured nor
        // drawn.
        std::vector<double> widths(size_t(t.Header.size()), 0.0);
        auto measure = [&](const QStringList& cells) {
            for (int c = 0; c < cells.size() && c < int(widths.size()); ++c)
                widths[size_t(c)] = std::max(widths[size_t(c)], fm.horizontalAdvance(cells[c]) + 2 * pad);
        };
        measure(t.Header);
        for (const QStringList& row : t.Rows)
            measure(row);
        // Row height is one line plus one pad, split above and below by the vertical centring.
        const double h = fm.height() + pad;
        auto line = [&](const QStringList& cells, bool head) {
            double x = m_page.left();
            QFont lf = f;
            lf.setBold(head);
            m_p.setFont(lf);
            for (int c = 0; c < int(widths.size()); ++c) {
                const QRectF cell(x, m_top, widths[size_t(c)], h);
                m_p.drawRect(cell);
                // The second column is left-aligned and every other right-aligned; a row shorter
                // than the header draws empty cells.
                m_p.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignVCenter | (c == 1 ? Qt::AlignLeft : Qt::AlignRight),
                             c < cells.size() ? cells[c] : QString());
                x += widths[size_t(c)];
            }
            m_top += h;
        };
        line(t.Header, true);
        for (const QStringList& row : t.Rows)
            line(row, false);
        m_top += Gap();
    }

    double Top() const { return m_top; }

private:
    // The gap follows the font last set, so after a 16-point title it is larger than after
    // 10-point text.
    double Gap() const { return QFontMetricsF(m_p.font(), m_p.device()).height() * 0.4; }

    QPainter& m_p;
    QRectF m_page;
    double m_top;
};

// The layout from above, north up, with the junction and its lines, and an
// arrow marking north.
void DrawTopView(QPainter& p, QRectF area, const BuildSheet::TSheet& s)
{
    // Elements are given height zero; only X and Y matter in a view from above.
    std::vector<Array::TElement> elements;
    for (const BuildSheet::TPlace& e : s.Elements)
        elements.push_back({e.X, e.Y, 0.0});
    // The margin scales with the area's width, so the sketch keeps its proportions on any device
    // resolution.
    const GeometryPlot::TSketchMap m = GeometryPlot::FitSketch(elements, area, GeometryPlot::SketchMargin * area.width() / 200);
    p.save();
    if (s.Junction) {
        const QPointF j = m.Map(s.Junction->X, s.Junction->Y);
        // The junction's dashed lines are drawn before the elements, so the element dots sit on
        // top of them.
        p.setPen(QPen(QColor(0x90, 0x50, 0x10), area.width() / 300, Qt::DashLine));
        for (const Array::TElement& e : elements)
            p.drawLine(j, m.Map(e.X, e.Y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x90, 0x20));
        // Sizes follow the area's width: for an area 1000 units wide the junction square is 33.3
        // across and each element dot has radius 20.
        const double r = area.width() / 60;
        p.drawRect(QRectF(j - QPointF(r, r), QSizeF(2 * r, 2 * r)));
    }
    const double r = area.width() / 50;
    for (size_t i = 0; i < elements.size(); ++i) {
        const QPointF at = m.Map(elements[i].X, elements[i].Y);
        p.setPen(Qt::black);
        p.setBrush(QColor(0x30, 0x60, 0xC0));
        p.drawEllipse(at, r, r);
        // Elements are numbered from 1 in the sheet's order, with the label above and to the right
        // of the dot.
        p.drawText(at + QPointF(1.4 * r, -1.4 * r), QString::number(i + 1));
    }
    // North: an arrow in the top right corner.
    const QPointF tip(area.right() - area.width() / 12, area.top() + area.height() / 20);
    // The arrow is an eighth of the area's height long, with its point at the top and the letter
    // below its foot.
    const double len = area.height() / 8;
    p.setPen(QPen(Qt::black, area.width() / 300));
    p.drawLine(tip, tip + QPointF(0, len));
    p.drawLine(tip, tip + QPointF(-len / 5, len / 4));
    p.drawLine(tip, tip + QPointF(len / 5, len / 4));
    p.drawText(QRectF(tip.x() - len / 2, tip.y() + len, len, len / 2), Qt::AlignCenter, QStringLiteral("С"));
    p.setPen(Qt::darkGray);
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    p.restore();
}

} // namespace

void PaintBuildSheet(const BuildSheet::TSheet& s, QPagedPaintDevice& device)
{
    // A4 portrait with 15 mm on every side; set before the painter begins, so the painter works in
    // the area inside the margins.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    QPainter p(&device);
    // The page rectangle is in device units, starting at the painter's origin.
    const QRectF page(0, 0, device.width(), device.height());
    TPageWriter w(p, page);
    w.Text(s.Title, 16, true);
    w.Text(s.Date, 10);
    w.Text(QStringLiteral("Таблица"), 12, true);
    w.Table(s.Table);
    w.Text(QStringLiteral("Линии"), 12, true);
    w.Table(s.Lines);
    for (const QString& note : s.LineNotes)
        w.Text(note, 10);
    w.Text(QStringLiteral("Точка соединения"), 12, true);
    for (const QString& line : s.JunctionLines)
        w.Text(line, 10);
    // The relay table and its heading appear only when there are relay rows.
    if (!s.Relays.Rows.empty()) {
        w.Text(QStringLiteral("Реле: куда идёт каждая линия в каждом направлении"), 12, true);
        w.Table(s.Relays);
    }

    device.newPage();
    // The second page gets a fresh writer, so its running top starts again at the page's top.
    TPageWriter second(p, page);
    second.Text(s.Title, 12, true);
    // One square serves both the top view and the pattern: the page's width or its height divided
    // by 2.6, whichever is less. For a 2000×2800 page that is min(2000, 1077) = 1077, so both
    // squares and their text fit one under the other.
    const double side = std::min(page.width(), page.height() / 2.6);
    if (!s.Elements.empty()) {
        second.Text(QStringLiteral("Вид сверху"), 12, true);
        const QRectF view(page.left(), second.Top(), side, side);
        DrawTopView(p, view, s);
        // The text below the view starts 10 device units under it; at the PDF's 300 dpi that is
        // under a millimetre.
        TPageWriter below(p, QRectF(page.left(), view.bottom() + 10, page.width(), page.bottom() - view.bottom()));
        below.Text(s.LayoutNote, 10);
        if (!s.PatternDb.empty()) {
            below.Text(QStringLiteral("Диаграмма направленности в азимутальной плоскости"), 12, true);
            const QRectF plot(page.left(), below.Top(), side, side);
            GeometryPlot::DrawPolar(p, plot, {{s.PatternDb, QColor(0x20, 0x40, 0xC0), QString()}});
            TPageWriter figures(p, QRectF(page.left(), plot.bottom() + 10, page.width(), page.bottom() - plot.bottom()));
            for (const QString& f : s.PatternFigures)
                figures.Text(f, 10);
        } else {
            for (const QString& f : s.PatternFigures)
                below.Text(f, 10);
        }
    } else {
        // Without elements there is neither view nor pattern, only the layout note under the
        // title.
        second.Text(s.LayoutNote, 10);
    }
}

bool WriteBuildSheetPdf(const BuildSheet::TSheet& sheet, const QString& path, QString& error)
{
    // QSaveFile writes to a temporary file, so an existing file at path is replaced only by
    // commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    {
        // The writer lives in its own block, so painting is finished and the writer gone before
        // the file is committed.
        QPdfWriter pdf(&file);
        // At 300 dpi one device unit is 1/300 inch, which sets the scale of every fixed unit gap
        // in the painting.
        pdf.setResolution(300);
        pdf.setTitle(sheet.Title);
        pdf.setCreator(QStringLiteral("ORVET-DUNA"));
        PaintBuildSheet(sheet, pdf);
    }
    if (!file.commit()) {
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

} // namespace Duna
