// The one reader of the options that name a row before a colon: each
// form's good values and every wrong shape, with the exact line the user
// is given.
#include "RowOptions.h"

#include "DesignSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Duna::Cli;

// One ParseRowOption call: the form, the text as typed and the decimal separator in force, with
// either the expected Row, Other and Fields or the exact EUsage message.
struct RowOptionCase {
    const char* name;
    const TRowOptionForm* form;
    const char* text;
    // The decimal separator: under ',' the fields must be separated by ';' because commas belong
    // to the numbers, while under '.' either ',' or ';' separates them.
    char sep;
    // A good value: the rows and the fields; a bad one: the message.
    int row, other;
    // Joined with '|' so that a comma inside a value, as in "0,5", stays visible in the
    // comparison.
    const char* fields; // joined by '|'
    const char* error;
};

// Where the text is both the wrong shape and out of range, the shape is reported: self "9:1" and
// loss "a:x" name the expected form, while "9:1,1" and "a:1" name the row. The z-from form splits
// at the first colon only, so "2:C:/m/a.s1p" keeps its drive letter, and ":30" reports an empty
// row number.
const RowOptionCase Cases[] = {
    // --row N:MAG,PHASE,R,X[,Z0]
    {"row with Z0", &RowForms::Row, "2:1,-90,51,20,75", '.', 2, 0, "1|-90|51|20|75", nullptr},
    {"row without Z0, blanks by the number", &RowForms::Row, " 4 :1,0,50,0", '.', 4, 0, "1|0|50|0", nullptr},
    {"row fields by ';' under a comma", &RowForms::Row, "1:0,5;0;50;0", ',', 1, 0, "0,5|0|50|0", nullptr},
    {"row fields by ';' under a point", &RowForms::Row, "1:1;0;50;0", '.', 1, 0, "1|0|50|0", nullptr},
    {"row without a colon", &RowForms::Row, "1,0,50,0", '.', 0, 0, nullptr,
     "--row '1,0,50,0': expected ROW:MAG,PHASE,R,X[,Z0]"},
    {"row number out of range", &RowForms::Row, "5:1,0,50,0", '.', 0, 0, nullptr, "row number '5' is not 1 to 4"},
    {"row number before the count", &RowForms::Row, "x:1", '.', 0, 0, nullptr, "row number 'x' is not 1 to 4"},
    {"row with three fields", &RowForms::Row, "1:1,0,50", '.', 0, 0, nullptr,
     "--row '1:1,0,50': expected 4 or 5 fields (MAG,PHASE,R,X[,Z0])"},
    {"row with commas under a comma", &RowForms::Row, "1:1,0,50,0", ',', 0, 0, nullptr,
     "--row '1:1,0,50,0': expected 4 or 5 fields (MAG,PHASE,R,X[,Z0], separated by ';')"},
    // --length N:L
    {"length", &RowForms::Length, "3:0,25", ',', 3, 0, "0,25", nullptr},
    {"length without a colon", &RowForms::Length, "0.25", '.', 0, 0, nullptr, "--length '0.25': expected ROW:WAVELENGTHS"},
    {"length of row 0", &RowForms::Length, "0:0.25", '.', 0, 0, nullptr, "row number '0' is not 1 to 4"},
    // --cable, --vf, --min [N:]VALUE
    {"cable for every row", &RowForms::Cable, "RG-58", '.', 0, 0, "RG-58", nullptr},
    {"cable for one row", &RowForms::Cable, "2:RG-58", '.', 2, 0, "RG-58", nullptr},
    {"factor for every row, a comma kept", &RowForms::Vf, "0,66", ',', 0, 0, "0,66", nullptr},
    {"minimum of an empty row number", &RowForms::Minimum, ":30", '.', 0, 0, nullptr, "row number '' is not 1 to 4"},
    // --self N:R,X
    {"self", &RowForms::Self, "1:36.5,21.3", '.', 1, 0, "36.5|21.3", nullptr},
    {"self under a comma", &RowForms::Self, "2:36,5;-21,3", ',', 2, 0, "36,5|-21,3", nullptr},
    {"self with one field", &RowForms::Self, "1:36.5", '.', 0, 0, nullptr, "--self '1:36.5': expected N:R,X"},
    {"self without a colon, under a comma", &RowForms::Self, "36,5;1", ',', 0, 0, nullptr,
     "--self '36,5;1': expected N:R,X (R and X separated by ';')"},
    {"self: the shape before the row", &RowForms::Self, "9:1", '.', 0, 0, nullptr, "--self '9:1': expected N:R,X"},
    {"self of row 9", &RowForms::Self, "9:1,1", '.', 0, 0, nullptr, "row number '9' is not 1 to 4"},
    // --mutual I-J:R,X
    {"mutual", &RowForms::Mutual, "3-1:-4.9,-19.9", '.', 3, 1, "-4.9|-19.9", nullptr},
    {"mutual of one row", &RowForms::Mutual, "1:1,1", '.', 0, 0, nullptr, "--mutual '1:1,1': expected I-J:R,X"},
    {"mutual of three rows, under a comma", &RowForms::Mutual, "1-2-3:1;1", ',', 0, 0, nullptr,
     "--mutual '1-2-3:1;1': expected I-J:R,X"},
    {"mutual with three fields, under a comma", &RowForms::Mutual, "1-2:1,5,2", ',', 0, 0, nullptr,
     "--mutual '1-2:1,5,2': expected I-J:R,X (R and X separated by ';')"},
    {"mutual of a row with itself", &RowForms::Mutual, "2-2:1,1", '.', 0, 0, nullptr,
     "--mutual '2-2:1,1': a pair needs two different rows"},
    {"mutual of row 5", &RowForms::Mutual, "1-5:1,1", '.', 0, 0, nullptr, "row number '5' is not 1 to 4"},
    // --loss [N:]DB100M
    {"loss for every row", &RowForms::Loss, "1,5", ',', 0, 0, "1,5", nullptr},
    {"loss for one row", &RowForms::Loss, "4:0", '.', 4, 0, "0", nullptr},
    {"negative loss", &RowForms::Loss, "-1", '.', 0, 0, nullptr,
     "--loss '-1': expected [N:]DB100M, the loss in dB per 100 m at the frequency"},
    {"loss: the value before the row", &RowForms::Loss, "a:x", '.', 0, 0, nullptr,
     "--loss 'a:x': expected [N:]DB100M, the loss in dB per 100 m at the frequency"},
    {"loss of row a", &RowForms::Loss, "a:1", '.', 0, 0, nullptr, "row number 'a' is not 1 to 4"},
    // --z-from N:FILE
    {"file of a row, a colon in its path", &RowForms::ZFrom, "2:C:/m/a.s1p", '.', 2, 0, "C:/m/a.s1p", nullptr},
    {"file without a colon", &RowForms::ZFrom, "a.s1p", '.', 0, 0, nullptr, "--z-from 'a.s1p': expected ROW:FILE"},
    {"no file", &RowForms::ZFrom, "1:", '.', 0, 0, nullptr, "--z-from '1:': expected ROW:FILE"},
};

TEST(RowOptions, EachFormReadsItsValuesAndTellsItsWrongShapes)
{
    // Every case runs, and SCOPED_TRACE names the failing one.
    for (const RowOptionCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        // A failing case must throw EUsage; an exception of any other type escapes the catch and
        // gtest reports it as a failure.
        if (c.error) {
            try {
                ParseRowOption(*c.form, text, c.sep);
                // Reached only when the parse returned instead of throwing.
                ADD_FAILURE() << "no error";
            } catch (const EUsage& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
            // Skips the value checks, which have nothing to compare for an error case.
            continue;
        }
        const TRowOption o = ParseRowOption(*c.form, text, c.sep);
        EXPECT_EQ(o.Row, c.row);
        EXPECT_EQ(o.Other, c.other);
        // Fields are compared as one joined string, so both the count and the order of the fields
        // are checked.
        EXPECT_EQ(o.Fields.join(QLatin1Char('|')), QString::fromUtf8(c.fields));
    }
}

} // namespace
