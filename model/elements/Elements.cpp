/*
 * Decides which table rows are elements, turns a row's magnitude and phase into a drive, and reads
 * the impedance window's texts into a symmetric matrix while collecting every text that did not
 * read. A fault holds only the field, the rows and the kind of fault; the two word tables turn it
 * into a form's wording only when asked, so reading never builds messages. ReadField is the one
 * reader, and ReadMatrix passes its fault list through it, so faults stay in the order the texts
 * were read.
 */
#include "elements/Elements.h"

#include <cmath>
#include <numbers>

namespace Duna::Elements {

bool IsDriven(const QString& magnitudeText) { return magnitudeText != QStringLiteral("0"); }

std::vector<TElementTexts> DrivenElements(const Design::TDesign& design)
{
    std::vector<TElementTexts> elements;
    // Design rows are indexed by table row number, so the loop runs 1..RowCount and the element
    // keeps that number.
    for (int r = 1; r <= RowCount; ++r) {
        const Design::TRowDesign& row = design.Rows[static_cast<size_t>(r)];
        if (IsDriven(row.Magnitude))
            elements.push_back({r, row.Magnitude, row.Phase});
    }
    return elements;
}

std::vector<int> LayoutRows(int count)
{
    std::vector<int> rows;
    for (int r = 1; r <= count; ++r)
        rows.push_back(r);
    return rows;
}

std::vector<int> RowsOf(const std::vector<TElementTexts>& elements)
{
    std::vector<int> rows;
    for (const TElementTexts& e : elements)
        rows.push_back(e.Row);
    return rows;
}

XMat::TComplex DriveOf(long double magnitude, long double phaseDeg)
{
    // Degrees become radians before ComplexMake: 90 degrees gives an angle of Pi/2.
    return XMat::ComplexMake(0, 0, magnitude, phaseDeg * XMat::Pi / 180.0L);
}

std::complex<double> PatternDrive(double magnitude, double phaseDeg)
{
    constexpr double Deg = std::numbers::pi / 180.0;
    // A unit phasor scaled by the magnitude, so a negative magnitude reverses it: -2 at 0 degrees
    // gives -2 + 0j.
    return std::polar(1.0, phaseDeg * Deg) * magnitude;
}

namespace {

// The forms' words for a field, "%1" the row and "%2" the other row of a
// pair; then the words for the fault after a colon (a blank on the command
// line). A form that says the whole fault in the field's words has none.
struct TFieldWords {
    // An empty Ru or En means the form has no text in that language, and Text then gives an empty
    // string.
    TForm Form;
    TField Field;
    const char* Ru;
    const char* En;
};

// clang-format off
const TFieldWords FieldWords[] = {
    {TForm::ImpedanceWindow, TField::Magnitude, "строка %1, IL в таблице",       ""},
    {TForm::ImpedanceWindow, TField::Phase,     "строка %1, /IL в таблице",      ""},
    {TForm::ImpedanceWindow, TField::SelfR,     "Z%1%1, R",                      ""},
    {TForm::ImpedanceWindow, TField::SelfX,     "Z%1%1, X",                      ""},
    {TForm::ImpedanceWindow, TField::MutualR,   "Z%1%2, R",                      ""},
    {TForm::ImpedanceWindow, TField::MutualX,   "Z%1%2, X",                      ""},

    {TForm::Pattern, TField::Magnitude, "Строка %1, модуль в таблице",      "row %1: drive magnitude"},
    {TForm::Pattern, TField::Phase,     "Строка %1, фаза в таблице",        "row %1: drive phase"},
    {TForm::Pattern, TField::SelfR,     "Z%1%1, R в окне сопротивлений",    "self impedance Z%1%1: R"},
    {TForm::Pattern, TField::SelfX,     "Z%1%1, X в окне сопротивлений",    "self impedance Z%1%1: X"},
    {TForm::Pattern, TField::MutualR,   "Z%1%2, R в окне сопротивлений",    "mutual impedance Z%1%2: R"},
    {TForm::Pattern, TField::MutualX,   "Z%1%2, X в окне сопротивлений",    "mutual impedance Z%1%2: X"},

    {TForm::FeedSystem, TField::Magnitude, "Строка %1: амплитуда не число", "row %1: the magnitude is not a number"},
    {TForm::FeedSystem, TField::Phase,     "Строка %1: фаза не число",      "row %1: the phase is not a number"},
    {TForm::FeedSystem, TField::SelfR,
     "Элемент %1: собственное сопротивление не задано в окне сопротивлений элементов",
     "element %1: no self impedance (use --self or the design's drive section)"},
    {TForm::FeedSystem, TField::SelfX,
     "Элемент %1: собственное сопротивление не задано в окне сопротивлений элементов",
     "element %1: no self impedance (use --self or the design's drive section)"},
    {TForm::FeedSystem, TField::MutualR,
     "Элементы %1 и %2: взаимное сопротивление не задано в окне сопротивлений элементов",
     "elements %1 and %2: no mutual impedance (use --mutual or the design's drive section)"},
    {TForm::FeedSystem, TField::MutualX,
     "Элементы %1 и %2: взаимное сопротивление не задано в окне сопротивлений элементов",
     "elements %1 and %2: no mutual impedance (use --mutual or the design's drive section)"},

    {TForm::DriveCommand, TField::Magnitude, "", "row %1: the current's magnitude"},
    {TForm::DriveCommand, TField::Phase,     "", "row %1: the current's phase"},
    {TForm::DriveCommand, TField::SelfR,     "", "--self %1: R"},
    {TForm::DriveCommand, TField::SelfX,     "", "--self %1: X"},
    {TForm::DriveCommand, TField::MutualR,   "", "--mutual %1-%2: R"},
    {TForm::DriveCommand, TField::MutualX,   "", "--mutual %1-%2: X"},
};

// The words a form puts after a field's words for each kind of fault; an empty entry means the
// field's words already say it all.
struct TFaultWords {
    TForm Form;
    TTextFault Fault;
    const char* Ru;
    const char* En;
};

// The feed system's entries are empty because its field lines name the fault themselves ("не
// число", "не задано").
const TFaultWords FaultWords[] = {
    {TForm::ImpedanceWindow, TTextFault::Empty,     "пусто",    ""},
    {TForm::ImpedanceWindow, TTextFault::NotNumber, "не число", ""},
    {TForm::Pattern,         TTextFault::Empty,     "пусто",    "empty"},
    {TForm::Pattern,         TTextFault::NotNumber, "не число", "not a number"},
    {TForm::FeedSystem,      TTextFault::Empty,     "",         ""},
    {TForm::FeedSystem,      TTextFault::NotNumber, "",         ""},
    {TForm::DriveCommand,    TTextFault::Empty,     "",         "is missing"},
    {TForm::DriveCommand,    TTextFault::NotNumber, "",         "is not a number"},
};
// clang-format on

QString Filled(const char* words, const TFault& f)
{
    // Replaced rather than QString::arg: a text without "%2" is no error.
    return QString::fromUtf8(words)
        .replace(QStringLiteral("%1"), QString::number(f.Row))
        .replace(QStringLiteral("%2"), QString::number(f.Other));
}

// No matching entry gives "", which Text reads as "no words to add".
const char* Words(TTextFault fault, TForm form, bool russian)
{
    for (const TFaultWords& w : FaultWords)
        if (w.Form == form && w.Fault == fault)
            return russian ? w.Ru : w.En;
    return "";
}

// The field search does not stop at a match, so a duplicate entry for the same form and field
// would win over an earlier one. Worked example, DriveCommand, SelfR, NotNumber, row 2, English:
// "--self %1: R" is filled to "--self 2: R" and joined by a space to "is not a number". For
// Pattern, Magnitude, Empty, row 3, English the joint is ": ", giving "row 3: drive magnitude:
// empty".
QString Text(const TFault& f, TForm form, bool russian)
{
    const char* field = "";
    for (const TFieldWords& w : FieldWords)
        if (w.Form == form && w.Field == f.Field)
            field = russian ? w.Ru : w.En;
    if (*field == '\0')
        return QString();
    const QString words = QString::fromUtf8(Words(f.Fault, form, russian));
    if (words.isEmpty())
        return Filled(field, f);
    // The command line's words go on as a sentence, the forms' after a colon.
    const QString joint = form == TForm::DriveCommand ? QStringLiteral(" ") : QStringLiteral(": ");
    return Filled(field, f) + joint + words;
}

} // namespace

QString FaultTextRu(const TFault& fault, TForm form) { return Text(fault, form, true); }
QString FaultTextEn(const TFault& fault, TForm form) { return Text(fault, form, false); }

QString FaultWordsRu(TTextFault fault, TForm form) { return QString::fromUtf8(Words(fault, form, true)); }

// v starts at 0 and is returned whether or not the text read; a fault is appended with the field,
// row and pair row so the caller can still go on reading and list every fault.
long double ReadField(const QString& text, char sep, TField field, int row, int other, TFaults& faults)
{
    long double v = 0.0L;
    const TTextFault f = Platform::ReadNumber(text, sep, v);
    if (f != TTextFault::None)
        faults.push_back({field, row, other, f});
    return v;
}

// Z is sized n by n before any reading, and each pair writes both Z[a][b] and Z[b][a], so only the
// upper triangle is read and the matrix stays symmetric. A self entry uses Self of its row with
// Other 0; a pair uses MutualOf(ra, rb) with Other set to rb. Reading goes on past a fault, so Z
// holds whatever ReadField returned. For rows {1, 3, 4}, SelfFirst reads Z11, Z33, Z44, Z13, Z14,
// Z34, and ByRow reads Z11, Z13, Z14, Z33, Z34, Z44.
TMatrixReading ReadMatrix(const Drive::TDriveSettings& settings, const std::vector<int>& rows, char sep,
                          TOrder order)
{
    TMatrixReading out;
    const size_t n = rows.size();
    out.Z.assign(n, std::vector<XMat::TComplex>(n));
    auto readPair = [&](size_t a, size_t b) {
        const int ra = rows[a];
        const int rb = rows[b];
        const bool self = a == b;
        const Drive::TImpedanceTexts& t = self ? settings.Self[static_cast<size_t>(ra)] : settings.MutualOf(ra, rb);
        const int other = self ? 0 : rb;
        const long double R = ReadField(t.R, sep, self ? TField::SelfR : TField::MutualR, ra, other, out.Faults);
        const long double X = ReadField(t.X, sep, self ? TField::SelfX : TField::MutualX, ra, other, out.Faults);
        out.Z[a][b] = out.Z[b][a] = XMat::ComplexMake(R, X, 0, 0);
    };
    if (order == TOrder::SelfFirst) {
        for (size_t a = 0; a < n; ++a)
            readPair(a, a);
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b)
                readPair(a, b);
    } else {
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a; b < n; ++b)
                readPair(a, b);
    }
    return out;
}

} // namespace Duna::Elements
