// The options that name a row (or a pair of rows) before a colon: --row
// N:MAG,PHASE,R,X[,Z0], --length N:L, --cable [N:]NAME, --self N:R,X,
// --mutual I-J:R,X, --loss [N:]DB100M, --z-from N:FILE. One reader for all
// of them, each described by its form; a bad one throws EUsage with the
// line the user has always been given for it.
#pragma once

#include <QString>
#include <QStringList>

namespace Duna::Cli {

// What stands before the colon.
enum class TRowPart {
    Row,         // N: a row from 1 to 4, the colon required
    RowOrEvery,  // [N:]: without a colon the value is for every row
    Pair,        // I-J: two different rows
};

struct TRowOptionForm {
    const char* Option; // without "--"
    TRowPart Part;
    // What a value of the wrong shape is told it should be ("expected
    // ROW:WAVELENGTHS"), and the same under '--separator ,'.
    const char* Shape;
    const char* ShapeUnderComma = nullptr; // nullptr: the same as Shape
    // The value after the colon: one text (MostFields 1), or fields apart by
    // ';' (by ',' as well when the decimal separator is '.' and the value
    // holds no ';').
    int FewestFields = 1;
    int MostFields = 1;
    // A wrong count of fields, checked after the row; nullptr: the count is
    // part of the shape, checked before the row.
    const char* Fields = nullptr;
    const char* FieldsUnderComma = nullptr;
    bool NeedsValue = false; // an empty value is a wrong shape
    // A rule for the value, checked before the row; a value it refuses is a
    // wrong shape.
    bool (*ValueOk)(const QString& value, char sep) = nullptr;
};

struct TRowOption {
    int Row = 0;   // 0: every row (TRowPart::RowOrEvery without "N:")
    int Other = 0; // the pair's second row
    QString Value; // the text after the colon (the whole text without one)
    QStringList Fields; // the value's fields
};

TRowOption ParseRowOption(const TRowOptionForm& form, const QString& text, char sep);

// A row number from 1 to 4 (blanks around it allowed); throws EUsage.
int ParseRowNumber(const QString& text);

// The forms of the options.
namespace RowForms {
extern const TRowOptionForm Row;
extern const TRowOptionForm Length;
extern const TRowOptionForm Cable, Vf, Minimum;
extern const TRowOptionForm Self, Mutual;
extern const TRowOptionForm Loss;
extern const TRowOptionForm ZFrom;
} // namespace RowForms

} // namespace Duna::Cli
