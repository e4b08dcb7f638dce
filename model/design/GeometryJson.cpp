/*
 * Moves the layout settings between a design and its GeometrySection JSON object. Each enum and
 * flag is written as a word, and each of the four elements as an object of texts. Reading takes
 * every top-level field, then the elements list, then each entry. The version decides whether the
 * newer junction, preset and ground keys are read at all. SwappedSeparator moves every text of the
 * layout, elements included, to the other separator.
 */
#include "design/GeometryJson.h"

#include "design/DesignJson.h"
#include "design/SectionReading.h"

#include <QJsonArray>

namespace Duna::Design {

namespace {

const QString Elements = QStringLiteral("elements");
// In the order of TPresetKind and TGroundKind.
const std::initializer_list<const char*> PresetNames = {"none", "pair", "inLine", "fourSquare"};
const std::initializer_list<const char*> GroundNames = {"perfect", "poor", "average", "good", "sea", "typed"};

} // namespace

QJsonObject GeometryToJson(const TGeometrySettings& g)
{
    QJsonArray elements;
    for (int r = 1; r <= RowCount; ++r) {
        QJsonObject e;
        e.insert(QStringLiteral("x"), g.Elements[r].X);
        e.insert(QStringLiteral("y"), g.Elements[r].Y);
        e.insert(QStringLiteral("groundLoss"), g.Elements[r].GroundLoss);
        elements.append(e);
    }
    QJsonObject o;
    o.insert(QStringLiteral("present"), g.Present);
    // Reading maps the word at index 1 ("dipole") back to true and "monopole" to false.
    // "positionUnit" works the same way with "wavelengths".
    o.insert(QStringLiteral("kind"), g.Dipoles ? QStringLiteral("dipole") : QStringLiteral("monopole"));
    o.insert(QStringLiteral("lengthDeg"), g.LengthDeg);
    o.insert(QStringLiteral("positionUnit"), g.InWavelengths ? QStringLiteral("wavelengths") : QStringLiteral("metres"));
    o.insert(QStringLiteral("elevation"), g.Elevation);
    o.insert(QStringLiteral("wireRadiusMm"), g.WireRadiusMm);
    o.insert(QStringLiteral("count"), g.Count);
    o.insert(Elements, elements);
    o.insert(QStringLiteral("junctionTyped"), g.JunctionTyped);
    o.insert(QStringLiteral("junctionX"), g.JunctionX);
    o.insert(QStringLiteral("junctionY"), g.JunctionY);
    o.insert(QStringLiteral("slackM"), g.SlackM);
    // The word at the enum's position in PresetNames is written, and that is the position Choice
    // returns when reading. The ground below works the same way.
    o.insert(QStringLiteral("preset"), PresetNames.begin()[int(g.Preset)]);
    o.insert(QStringLiteral("direction"), g.Direction);
    o.insert(QStringLiteral("ground"), GroundNames.begin()[int(g.Ground)]);
    o.insert(QStringLiteral("groundEps"), g.GroundEps);
    o.insert(QStringLiteral("groundSigma"), g.GroundSigma);
    return o;
}

std::optional<TGeometrySettings> GeometryFromJson(const QJsonValue& value, int version, QString& problem,
                                                  TBadField& bad)
{
    QJsonObject object;
    if (!SectionObject(value, GeometrySection, object, problem, bad))
        return std::nullopt;
    TFieldReader f(object, TPlace{GeometrySection});
    TGeometrySettings g;
    // The reads go on after a failure, but the reader then returns fallbacks (false, the first
    // word, empty text, lo, an empty list). So only the first failure is reported, and the partly
    // built g is dropped.
    g.Present = f.Boolean(QStringLiteral("present"));
    g.Dipoles = f.Choice(QStringLiteral("kind"), {"monopole", "dipole"}) == 1;
    g.LengthDeg = f.Text(QStringLiteral("lengthDeg"));
    g.InWavelengths = f.Choice(QStringLiteral("positionUnit"), {"metres", "wavelengths"}) == 1;
    g.Elevation = f.Text(QStringLiteral("elevation"));
    g.WireRadiusMm = f.Text(QStringLiteral("wireRadiusMm"));
    // A count of 0 or 5 fails here, while 3 reads as 3.
    g.Count = f.Integer(QStringLiteral("count"), 1, RowCount);
    const QJsonArray elements = f.List(Elements, RowCount, QStringLiteral("элементов"));
    // Version 5 added where the lines meet, the preset's direction and the
    // ground; an older layout keeps their defaults.
    if (version >= JunctionPresetGroundSince) {
        // A version 4 file never has these keys looked up, so their absence is no error there.
        // From version 5 every one of them is required.
        g.JunctionTyped = f.Boolean(QStringLiteral("junctionTyped"));
        g.JunctionX = f.Text(QStringLiteral("junctionX"));
        g.JunctionY = f.Text(QStringLiteral("junctionY"));
        g.SlackM = f.Text(QStringLiteral("slackM"));
        g.Preset = TPresetKind(f.Choice(QStringLiteral("preset"), PresetNames));
        // One of four directions, from 0 to 3; anything else fails with the range in its rule.
        g.Direction = f.Integer(QStringLiteral("direction"), 0, 3);
        g.Ground = TGroundKind(f.Choice(QStringLiteral("ground"), GroundNames));
        g.GroundEps = f.Text(QStringLiteral("groundEps"));
        g.GroundSigma = f.Text(QStringLiteral("groundSigma"));
    }
    // The element entries are read only after all top-level fields have passed.
    if (!Succeeded(f, problem, bad))
        return std::nullopt;
    const bool ok = ReadObjectList(
        elements, GeometrySection, Elements, QStringLiteral("элемент"),
        [&](TFieldReader& e, int i) {
            // Entry i, counted from 0, fills element i+1, and slot 0 keeps its default.
            TGeometryElement& el = g.Elements[size_t(i) + 1];
            el.X = e.Text(QStringLiteral("x"));
            el.Y = e.Text(QStringLiteral("y"));
            el.GroundLoss = e.Text(QStringLiteral("groundLoss"));
        },
        problem, bad);
    if (!ok)
        return std::nullopt;
    return g;
}

TGeometrySettings SwappedSeparator(TGeometrySettings g)
{
    g.LengthDeg = SwapSeparator(g.LengthDeg);
    g.Elevation = SwapSeparator(g.Elevation);
    g.WireRadiusMm = SwapSeparator(g.WireRadiusMm);
    g.JunctionX = SwapSeparator(g.JunctionX);
    g.JunctionY = SwapSeparator(g.JunctionY);
    g.SlackM = SwapSeparator(g.SlackM);
    g.GroundEps = SwapSeparator(g.GroundEps);
    g.GroundSigma = SwapSeparator(g.GroundSigma);
    for (TGeometryElement& e : g.Elements)
        e = {SwapSeparator(e.X), SwapSeparator(e.Y), SwapSeparator(e.GroundLoss)};
    return g;
}

} // namespace Duna::Design
