// The machine formats under both decimal separators: in CSV every field
// of the table is one number, unpadded, under the chosen separator (a
// field holding the separator quoted); JSON keeps the window's texts and
// gives the numbers behind them as JSON numbers.
#include "CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

} // namespace
