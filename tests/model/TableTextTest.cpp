// A shown table as CSV bytes and as tab-separated text: the byte-order mark,
// the field separator for each decimal separator, and the quoting of a field
// that would otherwise split.
#include "export/TableText.h"

#include <gtest/gtest.h>

using namespace Duna::Export;

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

TEST(TableText, CsvBytes)
{
    struct Row {
        const char* Name;
        char Decimal;
        TPlainTable Table;
        QByteArray Expected;
    };
    const Row rows[] = {
        {"DecimalPoint", '.', {{"Строка", "Длина, м"}, {{"1", "13.934"}, {"2", "69.670"}}},
         Bom + "Строка,\"Длина, м\"\r\n1,13.934\r\n2,69.670\r\n"},
        {"DecimalComma", ',', {{"Строка", "Длина, м"}, {{"1", "13,934"}}},
         Bom + "Строка;Длина, м\r\n1;13,934\r\n"},
        {"SemicolonQuotedOnlyUnderComma", ',', {{"a; b"}, {{"a, b"}}}, Bom + "\"a; b\"\r\na, b\r\n"},
        {"QuoteDoubled", '.', {{"Примечание"}, {{"кабель \"другой\""}}},
         Bom + "Примечание\r\n\"кабель \"\"другой\"\"\"\r\n"},
        {"LineBreakQuoted", '.', {{"x", "y"}, {{"две\nстроки", ""}}}, Bom + "x,y\r\n\"две\nстроки\",\r\n"},
        {"HeaderOnly", '.', {{"x"}, {}}, Bom + "x\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(CsvBytes(row.Table, row.Decimal), row.Expected);
    }
}

TEST(TableText, TabTextKeepsCellsInPlace)
{
    const TPlainTable t{{"Строка", "Примечание"}, {{"1", "a\tb\nc"}, {"2", ""}}};
    EXPECT_EQ(TabText(t), QStringLiteral("Строка\tПримечание\n1\ta b c\n2\t\n"));
}

} // namespace
