// The machine formats under both decimal separators: in CSV every field
// of the table is one number, unpadded, under the chosen separator (a
// field holding the separator quoted); JSON keeps the window's texts and
// gives the numbers behind them as JSON numbers.
#include "CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

// The fields of a CSV line, quotes removed.
QStringList CsvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    return fields << field;
}

// A number written under sep, nothing else around it.
bool IsNumber(const QString& text, char sep)
{
    const QChar other = QLatin1Char(sep == '.' ? ',' : '.');
    if (text.isEmpty() || text.trimmed() != text || text.contains(other))
        return false;
    QString t = text;
    bool ok = false;
    t.replace(QLatin1Char(sep), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

// "{}" stands for the decimal separator; ';' joins the fields of a row.
const std::string Designs[] = {
    // The classic pair; a near-zero parallel reactance shows as the
    // window's fixed "0,00".
    "table " + ClassicDesign::RowOptions(';') + " --length 1:0{}2239",
    "table --row 1:1;0;50;0 --row 2:1;0;50;0",
    "search --row 1:1;0;50;0 --row 2:1;-90;50;0 --length 1:0{}01 --length 2:0{}255 --range 4 --window 2500",
};

QStringList ArgsUnder(const std::string& design, char sep)
{
    QString line = QString::fromStdString(design).replace(QStringLiteral("{}"), QString(QLatin1Char(sep)));
    if (sep == '.')
        line.replace(QLatin1Char(';'), QLatin1Char(','));
    return line.split(QLatin1Char(' ')) << QStringLiteral("--separator") << QString(QLatin1Char(sep));
}

TEST(CliMachineFormats, EveryCsvFieldOfTheTableIsOneNumber)
{
    for (const char sep : {'.', ','}) {
        for (const std::string& design : Designs) {
            SCOPED_TRACE(std::string(design) + " under " + sep);
            const CliRun r = Execute(ArgsUnder(design, sep) << QStringLiteral("--format") << QStringLiteral("csv"));
            ASSERT_EQ(r.status, 0) << r.err;
            const QStringList lines = QString::fromStdString(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_GE(lines.size(), 2);
            const QStringList header = CsvFields(lines[0]);
            EXPECT_TRUE(header.contains(QStringLiteral("E_mag")) && header.contains(QStringLiteral("E_deg")));
            for (qsizetype l = 1; l < lines.size(); ++l) {
                const QStringList fields = CsvFields(lines[l]);
                ASSERT_EQ(fields.size(), header.size()) << lines[l].toStdString();
                for (qsizetype f = 0; f < fields.size(); ++f)
                    EXPECT_TRUE(IsNumber(fields[f], sep)) << header[f].toStdString() << " '" << fields[f].toStdString() << "'";
            }
            // Under a decimal point nothing needs quotes.
            if (sep == '.') {
                EXPECT_FALSE(r.out.find('"') != std::string::npos) << r.out;
            }
        }
    }
}

TEST(CliMachineFormats, JsonGivesTheNumbersBehindTheTexts)
{
    for (const char sep : {'.', ','}) {
        for (const std::string& design : Designs) {
            SCOPED_TRACE(std::string(design) + " under " + sep);
            const CliRun r = Execute(ArgsUnder(design, sep) << QStringLiteral("--format") << QStringLiteral("json"));
            ASSERT_EQ(r.status, 0) << r.err;
            const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
            // A shown text and the number behind it agree to the text's
            // last digit.
            auto agree = [sep](const QJsonObject& at, const char* text, const char* number) {
                QString shown = at.value(QLatin1String(text)).toString().trimmed();
                const int decimals = shown.size() - 1 - int(shown.indexOf(QLatin1Char(sep)));
                shown.replace(QLatin1Char(','), QLatin1Char('.'));
                ASSERT_TRUE(at.value(QLatin1String(number)).isDouble()) << number;
                EXPECT_NEAR(at.value(QLatin1String(number)).toDouble(), shown.toDouble(), 0.51 * std::pow(10.0, -decimals))
                    << text << " " << shown.toStdString();
            };
            for (const QJsonValue& v : o.value("rows").toArray()) {
                const QJsonObject row = v.toObject();
                for (const auto& [text, number] : {std::pair{"E", "E_value"}, {"jE", "jE_value"}, {"SWR", "SWR_value"},
                                                   {"Rtr", "Rtr_value"}, {"Xtr", "Xtr_value"},
                                                   {"L_deg", "L_deg_value"}, {"L_wl", "L_wl_value"}})
                    agree(row, text, number);
                // The hint: magnitude and angle, two blanks apart.
                const QStringList hint = row.value("E_hint").toString().split(QStringLiteral("  "));
                ASSERT_EQ(hint.size(), 2);
                QJsonObject parts{{"mag", hint[0]}, {"deg", hint[1]}, {"E_mag", row.value("E_mag")},
                                  {"E_deg", row.value("E_deg")}};
                agree(parts, "mag", "E_mag");
                agree(parts, "deg", "E_deg");
            }
            const QJsonObject parallel = o.value("parallel").toObject();
            agree(parallel, "R", "R_value");
            agree(parallel, "X", "X_value");
            if (o.contains("tolerance")) {
                QJsonObject t{{"t", o.value("tolerance").toString().chopped(1)}, {"v", o.value("tolerance_value")}};
                agree(t, "t", "v");
            }
        }
    }
}

// Designs whose figures include some without a value: the line of an
// element that returns power has no loss in dB, an element meant to carry
// nothing ("0.0") no error, and a load with negative resistance reflects
// beyond total. No format writes the C library's "nan" or "inf" for them:
// text says "none", CSV leaves the field empty, JSON has null.
TEST(CliMachineFormats, FiguresWithoutAValueAreNeverNanOrInf)
{
    const std::string pair = " --separator . --self 1:36.54,0 --self 2:36.54,0 --mutual 1-2:20.38,-14.165";
    const std::string returning = " --separator . --row 1:1,0,36.54,0,50 --row 2:0.327,180,10,0,50 --self 1:36.54,0 "
                                  "--self 2:10,0 --mutual 1-2:30,0 --length 1:0.5 --length 2:0.5";
    const std::string idle = " --row 1:1,0,22.375,-20.38,50 --row 2:0.0,-90,50.705,20.38,50 --length 1:0.2204 "
                             "--length 2:0.4262" + pair;
    // The worked pair and a third element meant to carry nothing: it is no
    // row of the solutions, but an element of their feed systems.
    const std::string idleThird = " --row 1:1,0,22.375,-20.38,50 --row 2:1,-90,50.705,20.38,50 --row 3:0.0,0,50,0,50 "
                                  "--self 3:36.54,0 --mutual 1-3:0,0 --mutual 2-3:0,0" + pair;
    const std::string negative = " --separator . --row 1:1,0,-10,5 --row 2:1,0,50,0";
    const struct {
        const char* name;
        std::string args;
    } cases[] = {
        {"analyze, a line whose element returns power", "analyze" + returning},
        {"analyze, an element meant to carry nothing, over a sweep", "analyze --sweep 3.5:3.6:3" + idle},
        {"solve with real cables, an element meant to carry nothing", "solve --top 2" + idleThird},
        {"drive, an element that returns power", "drive" + returning},
        {"table, a negative resistance", "table" + negative},
        {"loci, a negative resistance", "loci" + negative},
        {"search, two negative resistances",
         "search --range 4 --window 2500 --separator . --row 1:1,0,-10,5 --row 2:1,0,-10,5 --length 2:0.01"},
        {"cutlist, a negative resistance", "cutlist" + negative},
    };
    // A word "nan" or "inf" of any case, with or without a sign.
    const QRegularExpression notANumber(QStringLiteral("(?<![A-Za-z])[+-]?(nan|inf)(?![A-Za-z])"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (const auto& c : cases) {
        for (const char* format : {"text", "csv", "json"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + format);
            const CliRun r = Execute(Args((c.args + " --format " + format).c_str()));
            ASSERT_EQ(r.status, 0) << r.err;
            const QString out = QString::fromStdString(r.out);
            EXPECT_FALSE(notANumber.match(out).hasMatch()) << r.out;
            if (std::string(format) == "json") {
                QJsonParseError error{};
                QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
                EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out;
            }
        }
    }
}

} // namespace
