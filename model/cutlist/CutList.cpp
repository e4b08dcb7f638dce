/*
 * Turns the cut-list settings and the main window's row states into a TCutList. MakeCutList checks
 * the frequency and allowance once. For each row it takes the cable's nominal velocity factor or
 * the typed one, and the typed minimum or the layout's. For each checked row it then either marks
 * the line for checking or works out its wavelengths, metres and display texts. Hints and
 * Exportable read the finished list to tell the window what is wrong and whether it may be copied.
 * ColumnHeadings and CellTexts shape the tab-separated table, and ExportCsv writes the same lines
 * with ';' fields and quoting for spreadsheets.
 */
#include "cutlist/CutList.h"

#include "numbers/NumberText.h"

namespace Duna::CutList {

namespace {

// The degree and L/λ cells come through here with a fixed count of decimals, unlike
// ShortNumberText, which drops trailing zeros.
QString Fixed(int decimals, long double v, char sep)
{
    return QString::fromStdString(Platform::FormatFixed(1, decimals, v, sep));
}

// The text names 8 added wavelengths as a plain number, so it matches MaxAddedWavelengths only
// while that constant stays 8.
const QString Unreachable = QStringLiteral("мин. длина не достигается и с 8 добавленными λ");

// Says that the row's length was computed for another line than the cable.
QString Z0Note(long double rowZ0, const TCable& cable, char sep)
{
    // Both impedances show with at most two decimals and no trailing zeros, e.g. "Z0 в таблице 75
    // Ом, у кабеля 50 Ом".
    return QStringLiteral("Z0 в таблице %1 Ом, у кабеля %2 Ом: длина не для этого кабеля")
        .arg(ShortNumberText(rowZ0, 2, sep), ShortNumberText(cable.Z0, 2, sep));
}

void AddNote(QString& note, const QString& more)
{
    // The "; " goes in only when the note already has text, so "проверьте данные" followed by a Z0
    // note gives "проверьте данные; Z0 …" with no leading separator.
    note += (note.isEmpty() ? QString() : QStringLiteral("; ")) + more;
}

} // namespace

TCutListSettings DefaultSettings(char sep)
{
    TCutListSettings s;
    // Built from pieces so the text reads as 3.55 or 3,55 under the separator in force; a fixed
    // "3.55" would be a bad number under ','.
    s.Frequency = QStringLiteral("3") + QLatin1Char(sep) + QStringLiteral("55");
    // Row 0 is unused and keeps its defaults; each row's Cable stays at index 0 and its minimum
    // stays empty, so only the factor for "другой" is preset.
    for (int r = 1; r <= RowCount; ++r)
        s.Rows[r].Vf = QStringLiteral("0") + QLatin1Char(sep) + QStringLiteral("66");
    s.Allowance = QStringLiteral("0");
    return s;
}

QStringList TCutList::Hints() const
{
    QStringList hints;
    if (!FrequencyHint.isEmpty())
        hints << FrequencyHint;
    if (!AllowanceHint.isEmpty())
        hints << AllowanceHint;
    // Each row's hints are filled whether the row is checked or not, so a bad factor on an
    // unchecked row still shows here and makes InputsOk false.
    for (int r = 1; r <= RowCount; ++r) {
        if (!VfHint[r].isEmpty())
            hints << QStringLiteral("Строка %1: %2").arg(r).arg(VfHint[r]);
        if (!MinimumHint[r].isEmpty())
            hints << QStringLiteral("Строка %1: %2").arg(r).arg(MinimumHint[r]);
    }
    return hints;
}

bool TCutList::Exportable() const
{
    // Only the frequency and allowance hints are read directly. A row's factor or minimum hint
    // blocks export only through its line's Computed flag, so an unchecked row with a bad input
    // does not block it.
    if (Lines.empty() || !FrequencyHint.isEmpty() || !AllowanceHint.isEmpty())
        return false;
    for (const TCutLine& line : Lines)
        if (!line.Computed)
            return false;
    return true;
}

TCheckedValue EffectiveMinimum(const QString& typed, const TGeometricMinimum& geometric, char sep)
{
    // A typed text wins over the layout even when it fails its check, so the user sees the hint
    // for what they typed. Whitespace alone counts as nothing typed.
    if (!typed.trimmed().isEmpty())
        return CheckMinimumLength(typed, sep);
    // A layout text that does not read makes this row's minimum bad, so its line stays uncomputed
    // until the layout is put right.
    if (!geometric.Hint.isEmpty())
        return {std::nullopt, geometric.Hint};
    if (geometric.Metres)
        return {*geometric.Metres, QString()};
    // With nothing typed and no layout value, the blank text goes to the checker, whose optional
    // minimum reads empty as 0, meaning no minimum.
    return CheckMinimumLength(typed, sep);
}

QString GeometricMinimumText(const TGeometricMinimum& geometric, char sep)
{
    // A layout hint shows as "?" even when Metres is also set; the hint itself reaches the user
    // through EffectiveMinimum.
    if (!geometric.Hint.isEmpty())
        return QStringLiteral("по геометрии: ?");
    if (geometric.Metres)
        return QStringLiteral("по геометрии: ") + MetresText(*geometric.Metres, sep);
    return QString();
}

TCutList MakeCutList(const TCutListSettings& settings, const TLineStates& lines, char sep,
                     const TGeometricMinimums& geometric)
{
    TCutList list;
    list.HalfWaveToAll = settings.HalfWaveToAll;
    const TCheckedValue frequency = CheckFrequency(settings.Frequency, sep);
    const TCheckedValue allowance = CheckAllowance(settings.Allowance, sep);
    list.FrequencyHint = frequency.Hint;
    list.AllowanceHint = allowance.Hint;
    if (frequency.Ok()) {
        list.Frequency = *frequency.Value;
        list.FrequencyText = ShortNumberText(list.Frequency, 6, sep);
        list.WavelengthText = MetresText(Wavelength(list.Frequency), sep);
    }
    if (allowance.Ok()) {
        list.Allowance = *allowance.Value;
        list.AllowanceText = ShortNumberText(list.Allowance, 1, sep);
    }

    const auto& cables = Cables();
    for (int r = 1; r <= RowCount; ++r) {
        const TRowCable& rc = settings.Rows[r];
        // An index outside Cables() falls back to 0, so each cables[cable] below stays in range.
        const int cable = rc.Cable >= 0 && rc.Cable < int(cables.size()) ? rc.Cable : 0;
        // Only "другой" reads the typed factor. A listed cable takes its nominal Vf and never
        // gives a factor hint, whatever its Vf text holds.
        TCheckedValue vf = cable == OtherCable() ? CheckVelocityFactor(rc.Vf, sep) : TCheckedValue{cables[cable].Vf, {}};
        const TCheckedValue minimum = EffectiveMinimum(rc.MinimumLength, geometric[r], sep);
        // Hints are stored before the Checked test, so every row reports its bad inputs even when
        // it makes no line.
        list.VfHint[r] = vf.Hint;
        list.MinimumHint[r] = minimum.Hint;
        if (!lines[r].Checked)
            continue;

        TCutLine line;
        line.Row = r;
        line.Cable = cables[cable].Name;
        // A row Z0 of 0 means unknown and skips the comparison. The note is worked out before the
        // input checks, so a line that cannot be computed still warns about the cable.
        line.Z0Differs = lines[r].Z0 > 0 && Z0Differs(lines[r].Z0, cables[cable]);
        const QString z0Note = line.Z0Differs ? Z0Note(lines[r].Z0, cables[cable], sep) : QString();
        // Any one bad input leaves the line uncomputed but still listed, which is what makes
        // Exportable refuse.
        if (!frequency.Ok() || !allowance.Ok() || !vf.Ok() || !minimum.Ok()) {
            line.Note = QStringLiteral("проверьте данные");
            if (line.Z0Differs)
                AddNote(line.Note, z0Note);
            list.Lines.push_back(line);
            continue;
        }
        line.Computed = true;
        line.Vf = *vf.Value;
        line.Electrical = lines[r].LineLen;
        line.HalfWave = settings.HalfWaveToAll;
        // This is metres per electrical wavelength in the cable. At 3.55 MHz the free-space
        // wavelength is 299792458 / 3.55e6 ≈ 84.449 m, and with Vf 0.66 that gives ≈ 55.736 m.
        const long double perWave = Wavelength(list.Frequency) * line.Vf;
        // The half wave is counted before MeetMinimum, so whole wavelengths are added only if the
        // line is still too short with it.
        long double waves = lines[r].LineLen + (settings.HalfWaveToAll ? 0.5L : 0.0L);
        const TWholeWaves whole = MeetMinimum(waves, perWave, *minimum.Value);
        line.WholeAdded = whole.Added;
        line.Reached = whole.Reached;
        // When the minimum is out of reach Added is 0, so the line keeps its unextended length and
        // carries the Unreachable note.
        waves += whole.Added;
        line.Wavelengths = waves;
        line.Metres = waves * perWave;
        // The allowance is in millimetres per end, so both ends add 2 × mm / 1000 metres. A
        // 0.25-wave line at 3.55 MHz and Vf 0.66 is ≈ 13.934 m; 20 mm per end makes it ≈ 13.974 m
        // to cut.
        line.CutMetres = line.Metres + 2 * list.Allowance / 1000;

        line.VfText = VelocityFactorText(line.Vf, sep);
        // For example, 0.25 wavelength shows as 90.00 degrees here and as 0.2500 in L/λ.
        line.DegreesText = Fixed(2, waves * 360, sep);
        line.WavelengthsText = Fixed(4, waves, sep);
        line.AddedText = QString::number(line.WholeAdded);
        line.HalfText = line.HalfWave ? QStringLiteral("0") + QLatin1Char(sep) + QLatin1Char('5') : QStringLiteral("0");
        line.MetresText = MetresText(line.Metres, sep);
        line.FeetInchesText = FeetInchesText(line.Metres);
        line.FeetText = FeetText(line.Metres, sep);
        line.CutText = MetresText(line.CutMetres, sep);
        // The Unreachable text goes in first, so a Z0 note lands after it.
        if (!whole.Reached)
            line.Note = Unreachable;
        if (line.Z0Differs)
            AddNote(line.Note, z0Note);
        list.Lines.push_back(line);
    }
    return list;
}

QStringList ColumnHeadings()
{
    // There are ten headings. CellTexts must list its cells in the same order, since the table and
    // ExportText pair them by position.
    return {QStringLiteral("Строка"),   QStringLiteral("Кабель"),     QStringLiteral("VF"),
            QStringLiteral("L, °"),     QStringLiteral("L/λ"),        QStringLiteral("+λ"),
            QStringLiteral("Длина, м"), QStringLiteral("Длина, фут"), QStringLiteral("Отрезать, м"),
            QStringLiteral("Примечание")};
}

QStringList CellTexts(const TCutLine& line)
{
    // The "Длина, фут" column gets the feet-and-inches text, e.g. 21' 11 5/16"; ExportCsv puts
    // decimal feet there instead.
    return {QString::number(line.Row), line.Cable,         line.VfText,         line.DegreesText,
            line.WavelengthsText,      line.AddedText,     line.MetresText,     line.FeetInchesText,
            line.CutText,              line.Note};
}

QString ExportText(const TCutList& list)
{
    QString out = QStringLiteral("Длины отрезков\n");
    out += QStringLiteral("Частота %1 МГц, длина волны в свободном пространстве %2 м\n")
               .arg(list.FrequencyText, list.WavelengthText);
    out += QStringLiteral("Припуск на разъем %1 мм на каждый конец\n").arg(list.AllowanceText);
    if (list.HalfWaveToAll)
        out += QStringLiteral("Ко всем линиям добавлено λ/2\n");
    out += ColumnHeadings().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const TCutLine& line : list.Lines)
        out += CellTexts(line).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return out;
}

namespace {

// A field quoted when it holds the separator, a quote or a line break.
QString CsvField(const QString& field)
{
    // A field with no ';', '"' or line break goes out as it is. Otherwise its quotes are doubled
    // and the whole field is quoted, so a"b;c becomes "a""b;c".
    if (!field.contains(QLatin1Char(';')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << CsvField(f);
    // This ';' must match the character CsvField watches for; changing one means changing the
    // other.
    return quoted.join(QLatin1Char(';')) + QLatin1Char('\n');
}

} // namespace

QString ExportCsv(const TCutList& list)
{
    QString out(QChar(0xFEFF));
    // There are twelve columns: beside the table's, the frequency and allowance repeat on every
    // line, and the feet column takes the decimal FeetText so a spreadsheet can compute with it.
    out += CsvLine({QStringLiteral("Строка"), QStringLiteral("Кабель"), QStringLiteral("VF"),
                    QStringLiteral("Частота, МГц"), QStringLiteral("Припуск, мм"), QStringLiteral("L, °"),
                    QStringLiteral("L/λ"), QStringLiteral("+λ"), QStringLiteral("Длина, м"),
                    QStringLiteral("Длина, фут"), QStringLiteral("Отрезать, м"), QStringLiteral("Примечание")});
    for (const TCutLine& line : list.Lines)
        out += CsvLine({QString::number(line.Row), line.Cable, line.VfText, list.FrequencyText, list.AllowanceText,
                        line.DegreesText, line.WavelengthsText, line.AddedText, line.MetresText, line.FeetText,
                        line.CutText, line.Note});
    return out;
}

} // namespace Duna::CutList
