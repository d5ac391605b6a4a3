#include "kartenformulare.h"

#include "paths.h"
#include "recordfile.h"

#include <QFileInfo>
#include <QImageReader>

namespace wellar {

namespace {

const std::array<Kartenform, 10> kFormen{{
    {" ZUV   12\"  ohne Lochrand", "ZO", 4, 'E'},
    {" ZUV   12\"  mit Lochrand", "ZM", 4, 'F'},
    {" ZUV   DIN A4", "Z4", 4, 'A'},
    {" DSV   12\"  Einzelblatt", "DE", 3, 'B'},
    {" DSV   12\"  endlos", "D1", 3, 'C'},
    {" DSV   12\"  endlos  blanko", "DB", 3, 'D'},
    {" DSV   2014", "D2", 1, 'I'},
    {" DSV   DIN A4  blanko", "DA", 3, 'G'},
    {" DSV   DIN A4  (Grindholm)", "DF", 3, 'H'},
    {" DSV   DIN A4  blanko  leer", "DL", 3, 0},
}};

// Card position 1 of the own forms: "Z4"/"ZM" and "ZO".
constexpr std::array<Kartenfeld, 6> kZuv{{{308, 140, 1218}, {308, 240, 1025}, {1053, 240, 1218},
                                          {308, 340, 935}, {958, 340, 1218}, {308, 440, 1218}}};
constexpr std::array<Kartenfeld, 6> kZuvOhne{{{284, 140, 1178}, {284, 240, 1053}, {1088, 240, 1218},
                                              {284, 340, 911}, {934, 340, 1218}, {284, 440, 1218}}};

} // namespace

const std::array<Kartenform, 10>& kartenformen() { return kFormen; }

int kartenformIndex(char einstellung) {
    for (size_t i = 0; i < kFormen.size(); ++i)
        if (kFormen[i].einstellung != 0 && kFormen[i].einstellung == einstellung) return int(i);
    return 2;
}

Kartenfelder SetzeKartenfelder(int index, int versatzX, int versatzY, const QString& datenOrdner) {
    Kartenfelder f;
    if (index < 0 || index >= int(kFormen.size())) index = 2;
    const Kartenform& form = kFormen[size_t(index)];
    f.Kartenformular = QString::fromLatin1(form.code);
    f.KartenProSeite = form.proSeite;
    if (f.Kartenformular == QLatin1String("D2")) versatzX = versatzY = 0;
    f.KartenVersatzX = versatzX;
    f.KartenVersatzY = versatzY;
    const QString code = f.Kartenformular;

    if (f.eigeneForm()) {
        const int h = versatzX - 80, v = versatzY;
        const bool ohne = code == QLatin1String("ZO");
        const int dx = ohne ? 1022 : 1234;
        const int dy = code == QLatin1String("Z4") ? 1754 : 1800;
        const std::array<Kartenfeld, 6>& basis = ohne ? kZuvOhne : kZuv;
        for (int p = 0; p < 4; ++p)
            for (int k = 0; k < 6; ++k) {
                const int mx = (p == 1 || p == 3) ? dx : 0;
                const int my = p >= 2 ? dy : 0;
                const Kartenfeld& b = basis[size_t(k)];
                f.feld[size_t(p)][size_t(k)] = {b.xLinks + h + mx, b.y + v + my, b.xRechts + h + mx};
            }
        return f;
    }
    if (code == QLatin1String("D2")) {
        f.feld[0][0] = {versatzX + 200, versatzY, 0};
        const QString pfad = resolvePath(joinPath(datenOrdner, kDsv2014Bild));
        QImageReader leser(pfad);
        f.bild = leser.read();
        if (f.bild.isNull())
            throw MeetIoError(pfad, QFileInfo::exists(pfad) ? leser.errorString()
                                                            : QStringLiteral("Die Datei ist nicht vorhanden."));
        return f;
    }
    int basis = -80, dy = 1200;
    if (code == QLatin1String("DA") || code == QLatin1String("DL")) dy = 1169;
    if (code == QLatin1String("DF")) {
        basis = 26;
        dy = 1181;
    }
    for (int p = 0; p < 3; ++p) f.feld[size_t(p)][0] = {versatzX + basis, versatzY + p * dy, 0};
    return f;
}

void ZeichneDSVKartenformular(Druckkit& kit, const Kartenfelder& f, int position) {
    Druckflaeche* fl = kit.PrintHandle();
    if (!fl) return;
    const int x0 = f.ursprung(position).xLinks, y0 = f.ursprung(position).y;
    fl->setzeStift(Qt::black, kit.PageToDeviceX(3));
    const std::optional<QColor> fuellung = fl->fuellung();
    fl->setzeFuellung(std::nullopt);
    const auto dx = [&](int x) { return kit.PageToDeviceX(x0 + x); };
    const auto dy = [&](int y) { return kit.PageToDeviceY(y0 + y); };
    fl->rundRechteck(QRect(QPoint(dx(150), dy(30)), QPoint(dx(2295), dy(985))), kit.PageToDeviceX(50),
                     kit.PageToDeviceHeight(50));
    for (const int y : {120, 230, 340, 450}) fl->linie(dx(150), dy(y), dx(2295), dy(y));
    for (const int y : {505, 600, 695, 790}) fl->linie(dx(1030), dy(y), dx(2295), dy(y));
    for (const int x : {1595, 1945}) fl->linie(dx(x), dy(230), dx(x), dy(340));
    fl->linie(dx(1662), dy(340), dx(1662), dy(450));
    fl->linie(dx(1030), dy(340), dx(1030), dy(985));
    for (const int x : {1245, 1595, 1945}) fl->linie(dx(x), dy(450), dx(x), dy(985));
    fl->setzeFuellung(fuellung);
    fl->setzeStift(Qt::black, 0);

    kit.SetFontHeight(90);
    kit.SetFontBoldOn();
    kit.SetTextAlign(Textausrichtung::Mitte);
    kit.PrintText(x0 + 1222, y0 + 35, QStringLiteral("S t a r t k a r t e"));
    kit.SetFontBoldOff();
    kit.SetTextAlign(Textausrichtung::Links);
    kit.SetFontHeight(35);
    const auto t = [&](int x, int y, const char* s) { kit.PrintText(x0 + x, y0 + y, QString::fromUtf8(s)); };
    t(200, 125, "meldender Verein");
    t(200, 235, "Name, Vorname");
    t(1615, 235, "Geburtsjahr");
    t(1965, 235, "Altersklasse");
    t(200, 345, "Disziplin");
    t(1050, 345, "Meldezeit");
    t(1682, 345, "WK-Nr.");
    t(200, 457, "Bemerkungen");
    kit.SetTextAlign(Textausrichtung::Mitte);
    t(1420, 457, "Vorlauf");
    t(1770, 457, "Zwischenlauf");
    t(2120, 457, "Endlauf");
    kit.SetTextAlign(Textausrichtung::Links);
    t(1050, 520, "Lauf-Nr.");
    t(1050, 615, "Bahn-Nr.");
    t(1050, 710, "Endzeit");
    t(1050, 810, "Zeitnehmer");
    kit.SetFontHeight(50);
}

} // namespace wellar
