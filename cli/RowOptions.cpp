/*
 * Reads the options that name a row or a pair of rows before a colon, each described by one
 * TRowOptionForm from RowForms. ParseRowOption splits the text at its first colon, cuts the value
 * into fields, checks the shape, the field count and ValueOk, and only then reads the row part. A
 * wrong shape is therefore reported before a bad row number, except for forms that give Fields,
 * whose count is checked last. Every refusal throws EUsage naming the option and quoting the text.
 */
#include "RowOptions.h"

#include "DesignSource.h"
#include "Quoting.h"

#include "numbers/NumberText.h"

namespace Duna::Cli {

namespace {

[[noreturn]] void Refuse(const TRowOptionForm& form, const QString& text, const std::string& what)
{
    // The message reads as "--length '5': expected ROW:WAVELENGTHS", with the user's text escaped
    // by Quoted.
    throw EUsage(std::string("--") + form.Option + " " + Quoted(text) + ": " + what);
}

const char* UnderSeparator(const char* plain, const char* comma, char sep)
{
    // The comma wording is used only under separator ',' and only when the form gives one;
    // otherwise the plain wording is used.
    return sep == ',' && comma ? comma : plain;
}

bool LossOk(const QString& value, char sep)
{
    long double db = 0;
    // The number is read with the current decimal separator, so "1,5" is a loss only under ','; a
    // negative figure such as "-1" is refused.
    return Platform::TryStrToFloat(value.toStdString(), sep, db) && db >= 0;
}

} // namespace

int ParseRowNumber(const QString& text)
{
    bool ok = false;
    // Blanks around the number are trimmed, so " 3" gives 3; "0", "5" or "x" throw.
    const int r = text.trimmed().toInt(&ok);
    if (!ok || r < 1 || r > RowCount)
        throw EUsage("row number " + Quoted(text) + " is not 1 to 4");
    return r;
}

TRowOption ParseRowOption(const TRowOptionForm& form, const QString& text, char sep)
{
    // Built once, for every refusal of a wrong shape below.
    const std::string shape = std::string("expected ") + UnderSeparator(form.Shape, form.ShapeUnderComma, sep);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0 && form.Part != TRowPart::RowOrEvery)
        Refuse(form, text, shape);
    TRowOption o;
    // Only the first colon splits, so "1:C:/a.txt" keeps "C:/a.txt" whole as the value.
    o.Value = colon < 0 ? text : text.mid(colon + 1);
    if (form.NeedsValue && o.Value.isEmpty())
        Refuse(form, text, shape);
    if (form.MostFields > 1) {
        // Under ',' a comma is the decimal mark, so fields are split by ';': "1:1,0;0;50;0" gives
        // four fields. Under '.' the text "1:1,0,50,0" also gives four.
        const bool semicolons = o.Value.contains(QLatin1Char(';')) || sep == ',';
        o.Fields = o.Value.split(semicolons ? QLatin1Char(';') : QLatin1Char(','));
    } else {
        o.Fields = {o.Value};
    }
    const bool countOk = o.Fields.size() >= form.FewestFields && o.Fields.size() <= form.MostFields;
    // With no Fields text, the count is part of the shape and is checked here, before the row.
    if (!form.Fields && !countOk)
        Refuse(form, text, shape);
    if (form.ValueOk && !form.ValueOk(o.Value, sep))
        Refuse(form, text, shape);
    if (colon >= 0) {
        const QString head = text.left(colon);
        if (form.Part == TRowPart::Pair) {
            const QStringList rows = head.split(QLatin1Char('-'));
            // "1-2-3" or "1" before the colon is refused with the plain Shape, even under ','.
            if (rows.size() != 2)
                Refuse(form, text, std::string("expected ") + form.Shape);
            o.Row = ParseRowNumber(rows[0]);
            o.Other = ParseRowNumber(rows[1]);
            if (o.Row == o.Other)
                Refuse(form, text, "a pair needs two different rows");
        } else {
            o.Row = ParseRowNumber(head);
        }
    }
    // For forms with Fields, "7:1,2" reports the row number first, and then "4 or 5 fields".
    if (form.Fields && !countOk)
        Refuse(form, text, std::string("expected ") + UnderSeparator(form.Fields, form.FieldsUnderComma, sep));
    return o;
}

namespace RowForms {

const TRowOptionForm Row{.Option = "row",
                         .Part = TRowPart::Row,
                         .Shape = "ROW:MAG,PHASE,R,X[,Z0]",
                         .FewestFields = 4,
                         .MostFields = 5,
                         .Fields = "4 or 5 fields (MAG,PHASE,R,X[,Z0])",
                         .FieldsUnderComma = "4 or 5 fields (MAG,PHASE,R,X[,Z0], separated by ';')"};
// MostFields stays 1, so the whole value is one field.
const TRowOptionForm Length{.Option = "length", .Part = TRowPart::Row, .Shape = "ROW:WAVELENGTHS"};
// A bare value of these is for every row; the reader of the value says
// what it must be.
const TRowOptionForm Cable{.Option = "cable", .Part = TRowPart::RowOrEvery, .Shape = "[N:]NAME"};
const TRowOptionForm Vf{.Option = "vf", .Part = TRowPart::RowOrEvery, .Shape = "[N:]V"};
const TRowOptionForm Minimum{.Option = "min", .Part = TRowPart::RowOrEvery, .Shape = "[N:]METRES"};
const TRowOptionForm Self{.Option = "self",
                          .Part = TRowPart::Row,
                          .Shape = "N:R,X",
                          .ShapeUnderComma = "N:R,X (R and X separated by ';')",
                          .FewestFields = 2,
                          .MostFields = 2};
const TRowOptionForm Mutual{.Option = "mutual",
                            .Part = TRowPart::Pair,
                            .Shape = "I-J:R,X",
                            .ShapeUnderComma = "I-J:R,X (R and X separated by ';')",
                            .FewestFields = 2,
                            .MostFields = 2};
const TRowOptionForm Loss{.Option = "loss",
                          .Part = TRowPart::RowOrEvery,
                          .Shape = "[N:]DB100M, the loss in dB per 100 m at the frequency",
                          .ValueOk = LossOk};
// "1:" is refused as a wrong shape; other forms accept an empty value.
const TRowOptionForm ZFrom{.Option = "z-from", .Part = TRowPart::Row, .Shape = "ROW:FILE", .NeedsValue = true};

} // namespace RowForms

} // namespace Duna::Cli
