#include "meldungenrtf.h"

#include "codepages.h"
#include "meldeversand.h"
#include "personen.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"

#include <QCryptographicHash>

namespace wellar {

namespace {

// Our own mark (a framed block letter), 216 x 92 pixels, shown at 2154 x 921 twips.
const char kLogoPng[] =
    "89504e470d0a1a0a0000000d49484452000000d80000005c0100000000247a468e000000364944415478da6360a033e0ff8f0b7c"
    "1895234b0e22cfc000570a668eca8dca8dca8dca8dca1196c300a37214c88dd6d3d494a33300000c4f297788a0c5140000000049"
    "454e44ae426082";

const QString T = QStringLiteral("\\clbrdrt\\brdrs\\brdrw32\\brdrcf4");
const QString L = QStringLiteral("\\clbrdrl\\brdrs\\brdrw32\\brdrcf4");
const QString R = QStringLiteral("\\clbrdrr\\brdrs\\brdrw32\\brdrcf4");
const QString B = QStringLiteral("\\clbrdrb\\brdrs\\brdrw32\\brdrcf4");
const QString S = QStringLiteral("\\clcfpat4\\clshdng1000\\clcbpat3");

const QString FP = QStringLiteral("\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb81\\sa0\\sl240\\slmult1");
const QString NP = QStringLiteral("}\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa0\\sl240\\slmult1");
const QString NP38 = QStringLiteral("}\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa38\\sl240\\slmult1");
const QString NP44 = QStringLiteral("}\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa44\\sl240\\slmult1 ");
const QString NP50 = QStringLiteral("}\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa50\\sl240\\slmult1");
const QString SP = QStringLiteral("}\\pard \\fs16\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa0\\sl240\\slmult1");
const QString NC = QStringLiteral("\\cell \\pard \\intbl \\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb81\\sa0\\sl240\\slmult1");
const QString NC50 = QStringLiteral("\\cell \\pard \\intbl \\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb81\\sa50\\sl240\\slmult1");
const QString NCR = QStringLiteral("\\cell \\pard \\intbl \\qr \\pard \\fs18\\intbl \\qr\\fi0\\li0\\ri0\\sb81\\sa50\\sl240\\slmult1");
const QString EC = QStringLiteral("\\cell \\pard \\intbl");
const QString ER = QStringLiteral("\\cell \\pard \\intbl \\row");
const QString LEER = QStringLiteral("{\\plain \\fs18 \\f1\\fs18 \\par");

QString zeile(const QString& t) { return QStringLiteral("{\\plain \\fs18 \\f1\\fs18 ") + t + QStringLiteral("\\par"); }
QString fett(const QString& t) {
    return QStringLiteral("{\\plain \\fs18 \\b\\f1\\fs18 ") + t + QStringLiteral("}{\\plain \\fs18 \\f1\\fs18 \\par");
}
QString letzte(const QString& t) { return QStringLiteral("{\\plain \\fs18 \\f1\\fs18 ") + t + u'}'; }
QString betrag(double x) { return QStringLiteral("{\\plain \\fs18 \\f1\\fs18 ") + Betragstext(x) + QStringLiteral(" Euro}"); }
QString zeilenstart(int g) { return QStringLiteral("\\trowd \\trql\\trgaph%1\\trkeep").arg(g); }

// Lines of one RTF document, each ended by CR LF unless written with `weiter`.
class Rtf {
public:
    Rtf& operator<<(const QString& t) {
        bytes_ += toCp1252(t);
        bytes_ += "\r\n";
        return *this;
    }
    void weiter(const QString& t) { bytes_ += toCp1252(t); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

void dreisprachig(Rtf& r, const QString& a, const QString& b, const QString& c) {
    r << FP << QStringLiteral("{\\plain \\fs18 \\b\\f1\\fs18 ") + a + QStringLiteral("}{\\plain \\fs18 \\f1\\fs18 \\par") << SP
      << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 ") + b + QStringLiteral("\\par") << NP50
      << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 ") + c + u'}';
}

void luecke(Rtf& r) { r << QStringLiteral("\\pard \\pard \\fs18\\qj") << LEER << QStringLiteral("}\\pard \\fs18\\qj"); }

const char* const kNummerierung[] = {
    "{\\*\\pnseclvl1\\pndec\\pnstart1{\\pntxta .}}",         "{\\*\\pnseclvl2\\pnlcltr\\pnstart1{\\pntxta .}}",
    "{\\*\\pnseclvl3\\pnlcrm\\pnstart1{\\pntxta .}}",        "{\\*\\pnseclvl4\\pndec\\pnstart1{\\pntxtb (}{\\pntxta )}}",
    "{\\*\\pnseclvl5\\pnlcltr\\pnstart1{\\pntxtb (}{\\pntxta )}}", "{\\*\\pnseclvl6\\pnlcrm\\pnstart1{\\pntxtb (}{\\pntxta )}}",
    "{\\*\\pnseclvl7\\pndec\\pnstart1{\\pntxta .}}",         "{\\*\\pnseclvl8\\pnlcltr\\pnstart1{\\pntxta .}}",
    "{\\*\\pnseclvl9\\pnlcrm\\pnstart1}"};

// The logo as a shape with its result picture. The entry list writes a trailing
// blank after some lines and splits the result picture line.
void logo(Rtf& r, bool liste) {
    const QString nach = liste ? QStringLiteral(" ") : QString();
    const QByteArray png = QByteArray::fromHex(kLogoPng);
    const QString hex = QString::fromLatin1(png.toHex());
    const QString uid = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
    const QString pict = QStringLiteral("{\\pict\\picw216\\pich92\\picwgoal2154\\pichgoal921");
    auto daten = [&] {
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            const QString teil = hex.mid(i, 128);
            if (i + 128 >= hex.size()) r << teil + QStringLiteral("}\\pard \\fs24\\qj") + nach;
            else r << teil;
        }
    };
    r << QStringLiteral("{\\shp{");
    r.weiter(QStringLiteral("\\*\\shpinst\\shpleft0\\shptop0\\shpright2154\\shpbottom921\\shpbypara\\shpbxmargin\\shpwr3{\\sp{\\sn fLine}"));
    r.weiter(QStringLiteral("{\\sv 0}}{\\sp{\\sn fBehindDocument}{\\sv 1}}{\\sp{\\sn dxTextLeft}{\\sv 0}}{\\sp{\\sn dxTextRight}{\\sv 0}}"));
    r.weiter(QStringLiteral("{\\sp{\\sn dyTextTop}{\\sv 0}}{\\sp{\\sn dyTextBottom}{\\sv 0}}{\\sp{\\sn dxWrapDistLeft}{\\sv 57150}}"));
    r.weiter(QStringLiteral("{\\sp{\\sn dyWrapDistTop}{\\sv 57150}}{\\sp{\\sn dxWrapDistRight}{\\sv 57150}}{\\sp{\\sn dyWrapDistBottom}"));
    r.weiter(QStringLiteral("{\\sv 57150}}{\\sp{\\sn fFilled}{\\sv 0}}{\\sp{\\sn cropFromLeft}{\\sv 0}}{\\sp{\\sn cropFromRight}{\\sv 0}}"));
    r.weiter(QStringLiteral("{\\sp{\\sn cropFromBottom}{\\sv 0}}{\\sp{\\sn cropFromTop}{\\sv 0}}{\\sp{\\sn shapeType}{\\sv 75}}"));
    r << QStringLiteral("{\\sp{\\sn pib}{\\sv\\pard \\fs24\\qj") + nach;
    r << pict + QStringLiteral("\\pngblip");
    daten();
    const QString ergebnis = QStringLiteral("}}}{\\shprslt\\par\\pard\\pvpara\\phmrg\\posxl\\absw2154") + pict;
    const QString blip = QStringLiteral("\\pngblip{\\*\\blipuid ") + uid + u'}';
    if (liste) r << ergebnis << blip;
    else r << ergebnis + blip;
    daten();
}

void prolog(Rtf& r, bool liste) {
    r << QStringLiteral("{\\rtf1\\ansi \\deflang1031\\deff0{\\fonttbl");
    if (!liste) {
        r << QStringLiteral("{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman Standard;}{\\f1\\fswiss \\fcharset0 \\fprq2 Arial;}{\\f2\\fswiss \\fcharset238 \\fprq2 Arial CE;}");
        r << QStringLiteral("{\\f3\\fswiss \\fcharset2 \\fprq2 WP MultinationalA Helve;}{\\f4\\fnil \\fcharset0 \\fprq2 WP TypographicSymbols;}}{\\colortbl;\\red0\\green0\\blue0;\\red128\\green128\\blue128;");
    } else {
        r.weiter(QStringLiteral("{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman Standard;}{\\f1\\fswiss \\fcharset0 \\fprq2 Arial;}"));
        r << QStringLiteral("{\\f2\\fswiss \\fcharset238 \\fprq2 Arial CE;}");
        r.weiter(QStringLiteral("{\\f3\\fnil \\fcharset0 \\fprq2 WP TypographicSymbols;}}{\\colortbl;\\red0\\green0\\blue0;\\red128"));
        r << QStringLiteral("\\green128\\blue128;");
    }
    r << QStringLiteral("\\red255\\green255\\blue255;\\red0\\green0\\blue0;}");
    r << QStringLiteral("{\\stylesheet{\\fs20 \\snext0 Normal;}");
    if (!liste) {
        r << QStringLiteral("}\\notabind\\paperw11905\\paperh16837\\margl1440\\margr1440\\margt735\\margb566\\hyphhotz803\\ftnbj\\fet2\\ftnrstpg\\aftnnar\\viewkind1\\lytprtmet\\subfontbysize \\sectd \\marglsxn849\\margrsxn566\\headery1440\\footery1440\\endnhere\\endnhere");
    } else {
        r.weiter(QStringLiteral("}\\notabind\\paperw11905\\paperh16837\\margl1440\\margr1440\\margt735\\margb566\\hyphhotz803\\ftnbj\\fet2"));
        r.weiter(QStringLiteral("\\ftnrstpg\\aftnnar\\viewkind1\\lytprtmet\\subfontbysize \\sectd \\marglsxn849\\margrsxn566\\headery1440"));
        r << QStringLiteral("\\footery1440\\endnhere\\endnhere ");
    }
    for (const char* n : kNummerierung) r << QString::fromLatin1(n);
    r << QString();
    r << QStringLiteral("{\\field{\\*\\fldinst {\\lang4105  SEQ CHAPTER \\\\h \\\\r 1}}{\\fldrslt }}\\pard \\fs18\\qj") +
             (liste ? QStringLiteral(" ") : QString());
    logo(r, liste);
}

template <typename R>
std::vector<R> lies(const RecordFile<R>& f) {
    return f.exists() ? f.readAll() : std::vector<R>{};
}

QString tt(const QString& t) { return RTFText(TrimBlanks(t)); }

} // namespace

QString RTFText(const QString& text) {
    QString aus;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}') {
            aus += u'\\';
            aus += c;
        } else if (c.unicode() < 128) {
            aus += c;
        } else {
            const int code = cp1252Code(c);
            if (code >= 128) aus += QStringLiteral("\\'%1").arg(code, 2, 16, QLatin1Char('0'));
            else aus += QStringLiteral("\\u%1?").arg(int(int16_t(c.unicode())));
        }
    }
    return aus;
}

QString Meldezeitraum(const std::vector<WkTitelSatz>& wks) {
    QString klein = QStringLiteral("30001231"), gross = QStringLiteral("18000101");
    for (size_t e = 1; e < wks.size(); ++e) {
        const QString d = wks[e].Datum.text();
        const QString k = d.mid(6, 4) + d.mid(3, 2) + d.mid(0, 2);
        if (k < klein) klein = k;
        if (k > gross) gross = k;
    }
    auto form = [](const QString& k) { return k.mid(6, 2) + u'.' + k.mid(4, 2) + u'.' + k.left(4); };
    return form(klein) + QStringLiteral("  -  ") + form(gross);
}

QString Betragstext(double betrag) { return QString::asprintf("%10.2f", betrag); }

QString VereinDateiname(const QString& club) {
    QString t = club;
    for (QChar& c : t)
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'-';
    return t;
}

QString ZipNameVon(const QString& exportdatei, const QString& endung) {
    const bool vier = exportdatei.endsWith(QStringLiteral("DSV6"), Qt::CaseInsensitive) ||
                      exportdatei.endsWith(QStringLiteral("DSV7"), Qt::CaseInsensitive);
    return exportdatei.chopped(std::min<qsizetype>(exportdatei.size(), vier ? 4 : 3)) + endung;
}

QByteArray SchreibeMeldebogenRTF(const Meet& meet, const Meldedateidaten& d, const QString& exportdatei) {
    Rtf r;
    const auto wks = lies(meet.wkTitelDatei());
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const QString datei = exportdatei.mid(exportdatei.lastIndexOf(u'/') + 1);
    const QString zip = ZipNameVon(datei, QStringLiteral("Zip"));
    const QString bogen = QStringLiteral("Meldebogen - ") + VereinDateiname(d.prVereinsname) + QStringLiteral(".rtf");

    prolog(r, false);
    r << QStringLiteral("\\par") << QStringLiteral("}}\\pard \\fs18\\qc");
    r << QStringLiteral("{\\plain \\fs48 \\b\\f1\\fs48 Meldebogen}{\\plain \\fs18 \\f1\\fs18 \\par") << QStringLiteral("}\\pard \\fs18\\qc")
      << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Entering-Form\\par") << QStringLiteral("}\\pard \\fs18\\qc")
      << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Formulaire des inscriptions\\par") << QStringLiteral("}\\pard \\fs18\\qj") << LEER;
    for (int i = 0; i < 4; ++i) r << QStringLiteral("}{\\plain \\fs18 \\f1\\fs18 \\par");

    // Addresses.
    auto adressblock = [&](const Meldeadresse& a) {
        for (const QString& t : {LEER, zeile(tt(a.Vereinsname)), zeile(tt(a.Partner)), zeile(tt(a.Strasse)), LEER,
                                 fett(tt(TrimBlanks(a.PLZ) + u' ' + TrimBlanks(a.Ort))), fett(tt(a.Land))})
            r << NP << t;
    };
    r << QStringLiteral("}\\trowd \\trql\\trgaph248\\trkeep") << T + L + S + QStringLiteral("\\cellx5244")
      << T + L + R + S + QStringLiteral("\\cellx10489") << QStringLiteral("\\qj");
    r << FP << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 an / to / {\\f3 \\'42}}{\\plain \\fs18 \\f1\\fs18 \\par");
    adressblock(d.A);
    r << NP38 << QString();
    r << NC << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 von / from / de}{\\plain \\fs18 \\f1\\fs18 \\par");
    adressblock(d.M);
    r << NP << QStringLiteral("{\\plain \\fs18 \\f1\\fs18  ") << NP38 << QString() << ER;
    r << zeilenstart(248) << T + L + B + S + QStringLiteral("\\cellx5244") << T + L + B + R + S + QStringLiteral("\\cellx10489")
      << QStringLiteral("\\qj");
    auto kontakt = [&](const Meldeadresse& a) {
        r << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Tel.:\\ul0 \\tab ") + tt(a.Telefon) + QStringLiteral("\\par") << NP
          << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Fax:\\ul0 \\tab ") + tt(a.Fax) + QStringLiteral("\\par") << NP38
          << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 E-Mail:\\ul0 \\tab ") + tt(a.eMail) + u'}';
    };
    r << FP;
    kontakt(d.A);
    r << NC;
    kontakt(d.M);
    r << ER;
    luecke(r);

    // Meet and file.
    auto veranstaltungszeile = [&] {
        r << zeilenstart(100) << T + L + S + QStringLiteral("\\cellx2622") << QStringLiteral("\\clmgf") + T + R + S + QStringLiteral("\\cellx4640")
          << QStringLiteral("\\clmrg\\cellx7865") << QStringLiteral("\\clmrg") + R + QStringLiteral("\\cellx10488") << QStringLiteral("\\qj");
    };
    veranstaltungszeile();
    dreisprachig(r, QStringLiteral("Veranstaltung"), QStringLiteral("Competition"), QStringLiteral("Organisation"));
    r << NC << zeile(tt(titel.Veranstaltungsname.text())) << NP << zeile(Meldezeitraum(wks)) << NP50 << letzte(tt(titel.Ort.text()))
      << EC << EC << ER;
    veranstaltungszeile();
    dreisprachig(r, QStringLiteral("Datei"), QStringLiteral("File"), QStringLiteral("Fichier"));
    r << NC << fett(tt(zip)) << NP
      << QStringLiteral("{\\plain \\fs18 \\f1\\fs18    }{\\plain \\fs16 \\f1\\fs16 ( gepackte Zip-Datei / packed Zip-File / Zip-Fichier empaquetier )}{\\plain \\fs18 \\f1\\fs18 \\par")
      << NP << QStringLiteral("{\\plain \\fs16 \\ul\\f1\\fs16 Inhalt / Contents / Contenu}{\\plain \\fs28 \\f1\\fs28  }{\\plain \\fs18 \\f1\\fs18 \\par")
      << NP << fett(tt(datei)) << NP
      << QStringLiteral("{\\plain \\fs18 \\f1\\fs18    }{\\plain \\fs16 \\f1\\fs16 ( Meldungen / Entries / Annonces )}{\\plain \\fs18 \\f1\\fs18 \\par")
      << NP << zeile(tt(bogen)) << NP50
      << QStringLiteral("{\\plain \\fs18 \\f1\\fs18    }{\\plain \\fs16 \\f1\\fs16 ( Meldebogen / Entering-Form / Formulaire des inscriptions )}")
      << EC << EC << ER;

    // Entries and fees.
    r << zeilenstart(100) << QStringLiteral("\\clvmgf") + T + L + S + QStringLiteral("\\cellx2622") << T + S + QStringLiteral("\\cellx4640")
      << T + S + QStringLiteral("\\cellx7865") << T + R + S + QStringLiteral("\\cellx10488") << QStringLiteral("\\qj");
    dreisprachig(r, QStringLiteral("Meldungen"), QStringLiteral("Entries"), QStringLiteral("Annonces"));
    r << NCR << letzte(QString::number(d.SummeEinzelmeldungen)) << NC << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Einzelmeldungen\\par")
      << NP50 << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 individual entries / annonces individuelles}") << NCR
      << betrag(d.SummeMeldegeldEinzel) << ER;
    auto folgezeile = [&] {
        r << zeilenstart(100) << QStringLiteral("\\clvmrg") + T + L + S + QStringLiteral("\\cellx2622") << S + QStringLiteral("\\cellx4640")
          << S + QStringLiteral("\\cellx7865") << R + S + QStringLiteral("\\cellx10488") << QStringLiteral("\\qj")
          << QStringLiteral("\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb81\\sa50\\sl240\\slmult1") << QString();
    };
    folgezeile();
    r << NCR << letzte(QString::number(d.SummeStaffelmeldungen)) << NC << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Staffelmeldungen\\par")
      << NP50 << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 relay-entries / annonces des relais}") << NCR << betrag(d.SummeMeldegeldStaffel) << ER;
    folgezeile();
    r << NCR << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 1}") << NC << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Pauschale\\par") << NP50
      << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 flat-rate / somme forfaitaire}") << NCR
      << betrag(d.SummeMeldegeld - d.SummeMeldegeldEinzel - d.SummeMeldegeldStaffel) << ER;
    r << zeilenstart(100) << T + L + B + S + QStringLiteral("\\cellx2622") << T + B + S + QStringLiteral("\\cellx4640")
      << T + B + S + QStringLiteral("\\cellx7865") << T + B + R + S + QStringLiteral("\\cellx10488") << QStringLiteral("\\qj");
    r << FP << QStringLiteral("{\\plain \\fs18 \\b\\f1\\fs18 Meldegeld\\par") << SP << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Entering-Fee\\par")
      << NP50 << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Droits d{\\u8217\\'92}annonces}");
    r << NC50 << QString() << NC50 << QString();
    r << QStringLiteral("\\cell \\pard \\intbl \\qr \\pard \\fs18\\intbl \\qr\\fi0\\li0\\ri0\\sb81\\sa0\\sl240\\slmult1") << LEER
      << QStringLiteral("}\\pard \\fs18\\intbl \\qr\\fi0\\li0\\ri0\\sb0\\sa50\\sl240\\slmult1") << betrag(d.SummeMeldegeld) << ER;
    luecke(r);

    // Remarks and declarations.
    r << zeilenstart(81) << T + L + R + S + QStringLiteral("\\cellx10489") << QStringLiteral("\\qj");
    r << FP << QStringLiteral("{\\plain \\fs18 \\b\\f1\\fs18 Bemerkungen}{\\plain \\fs18 \\f1\\fs18 \\par") << SP
      << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Comments\\par") << NP38 << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Remarques}") << ER;
    r << zeilenstart(81) << T + L + B + R + S + QStringLiteral("\\cellx10489") << QStringLiteral("\\qj") << FP;
    for (int i = 0; i < 7; ++i) {
        if (i > 0) r << NP;
        r << zeile(tt(i < d.MemoBemerkungen.size() ? d.MemoBemerkungen[i] : QString()));
    }
    r << NP << QStringLiteral("{\\plain \\fs16 \\b\\f1\\fs16 ") + RTFText(QStringLiteral("Versicherungen gemäß deutscher Wettkampf-Bestimmungen :")) +
                   QStringLiteral("}{\\plain \\fs16 \\f1\\fs16 \\par");
    const QStringList erklaerungen{tt(kVersicherungen[0]), tt(kVersicherung2), RTFText(QStringLiteral("- ") + TrimBlanks(kVersicherungen[1])),
                                   RTFText(QStringLiteral("- ") + TrimBlanks(kVersicherungen[2])),
                                   RTFText(QStringLiteral("- ") + TrimBlanks(kVersicherungen[3])),
                                   RTFText(QStringLiteral("- ") + TrimBlanks(kVersicherungen[4]))};
    for (qsizetype i = 0; i < erklaerungen.size(); ++i) {
        const bool letzteZeile = i == erklaerungen.size() - 1;
        r << (letzteZeile ? QStringLiteral("}\\pard \\fs16\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa38\\sl240\\slmult1") : SP);
        r << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 ") + erklaerungen[i] +
                 (letzteZeile ? QStringLiteral("}") : QStringLiteral("}{\\plain \\fs16 \\f1\\fs16 \\par"));
    }
    r << ER;
    luecke(r);

    // Date and signature.
    r << zeilenstart(81) << T + L + B + S + QStringLiteral("\\cellx5244") << T + B + R + S + QStringLiteral("\\cellx10488") << QStringLiteral("\\qj");
    auto unterschrift = [&](const QString& start, const QString& text) {
        r << start << LEER;
        for (int i = 0; i < 2; ++i) r << QStringLiteral("}\\pard \\fs18\\intbl \\qc\\fi0\\li0\\ri0\\sb0\\sa0\\sl240\\slmult1") << LEER;
        r << QStringLiteral("}\\pard \\fs18\\intbl \\qc\\fi0\\li0\\ri0\\sb0\\sa19\\sl240\\slmult1") << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 ") + text + u'}';
    };
    unterschrift(QStringLiteral("\\qc \\pard \\fs18\\intbl \\qc\\fi0\\li0\\ri0\\sb81\\sa0\\sl240\\slmult1"), QStringLiteral("Datum / Date / Date"));
    unterschrift(QStringLiteral("\\cell \\pard \\intbl \\qc \\pard \\fs18\\intbl \\qc\\fi0\\li0\\ri0\\sb81\\sa0\\sl240\\slmult1"),
                 QStringLiteral("Unterschrift / Signature / Signature"));
    r << ER;
    r << QStringLiteral("\\pard }");
    return r.bytes();
}

// ---------------------------------------------------------------- entry list

namespace {

const QString FP_ = FP + u' ';
const QString NP_ = NP + u' ';
const QString EC_ = QStringLiteral("\\cell \\pard \\intbl ");
const QString NC_ = NC + u' ';
const QString EP = QStringLiteral("}\\pard \\fs18\\qj\\tx285\\tx4537\\tx5388\\tqr\\tx7654\\tqr\\tx9639 ");
const QString OP = QStringLiteral("}\\pard \\fs18\\qj\\fi-4537\\li4537\\tx285\\tx3120\\tx4537 ");
const QString PP = QStringLiteral("}\\pard \\fs18\\qj\\tx285\\tx3120\\tx4537 ");
const QString ZENTRIERT = QStringLiteral("\\cell \\pard \\intbl \\qc \\pard \\fs18\\intbl \\qc\\fi0\\li0\\ri0\\sb81\\sa0\\sl240\\slmult1 ");
const QString UEBERSCHRIFT = QStringLiteral("{\\plain \\fs18 \\b\\ul\\f1\\fs18 Meldungen / Entries / Annonces}{\\plain \\fs18 \\f1\\fs18 \\par");

class Meldeliste {
public:
    Meldeliste(const Meet& meet, Meldedateidaten& d, const MeldelisteRtfAngaben& a) : meet_(meet), d_(d), a_(a) {
        wks_ = lies(meet.wkTitelDatei());
        titel_ = meet.titelSatz();
        for (size_t e = 1; e < wks_.size(); ++e) hoechster_ = std::max(hoechster_, int(wks_[e].Abschnitt));
        d.maxSeiten = BerechneSeitenzahl(d);
    }

    std::vector<QByteArray> schreibe() {
        kopf();
        const auto karis = lies(meet_.kariDatei());
        r_ << QStringLiteral("\\pard \\fs18\\qj\\tx285\\tx3120\\tx4537 ") << LEER << PP
           << QStringLiteral("{\\plain \\fs18 \\b\\ul\\f1\\fs18 Kampfrichter / Officials / Arbitres}{\\plain \\fs18 \\f1\\fs18 \\par") << PP << LEER;
        for (const KampfrichterWahl& k : a_.kampfrichter) {
            if (k.gewaehlt && k.satz >= 0) {
                // A chosen official gone from Kari.dat is the file's error, never a line left out.
                const Kampfrichtersatz& kr = satzAus(karis, k.satz, meet_.kariDatei().path());
                QStringList abschnitte;
                for (int s = 1; s <= hoechster_ && s < 256; ++s)
                    if (kr.Abschnitt[size_t(s)]) abschnitte << QString::number(s);
                r_ << OP;
                r_.weiter(QStringLiteral("{\\plain \\fs18 \\f1\\fs18 \\tab ") + tt(kr.Name.text()) + QStringLiteral("\\ul0 \\tab ( Gruppe "));
                r_.weiter(QString::number(kr.Gruppe) + QStringLiteral(" )\\ul0 \\tab "));
                r_ << QStringLiteral("Abschnitte: ") + (abschnitte.isEmpty() ? QStringLiteral("  ") : abschnitte.join(QStringLiteral(", "))) +
                          QStringLiteral("\\par");
                pos_ += 45;
            }
            seitenpruefung();
        }
        r_ << PP << LEER;
        pos_ += 45;
        r_ << EP << UEBERSCHRIFT;
        pos_ += 90;
        seitenpruefung();

        std::vector<std::vector<Meldesatz>> meldungen(wks_.size());
        for (int e = std::max(1, a_.vonWK); e <= a_.bisWK && e < int(wks_.size()); ++e)
            if (!wks_[size_t(e)].EndzeitIstDezimal) meldungen[size_t(e)] = lies(meet_.eventFile<Meldesatz>(QStringLiteral("Meldung."), e));
        const auto namen = lies(meet_.namenDatei());
        for (size_t r = 1; r < namen.size(); ++r) {
            const Namensatz& n = namen[r];
            if (n.Verein != a_.verein) continue;
            namensmarke_ = true;
            for (int e = std::max(1, a_.vonWK); e <= a_.bisWK && e < int(wks_.size()); ++e) {
                const WkTitelSatz& wk = wks_[size_t(e)];
                if (wk.EndzeitIstDezimal) continue;
                for (size_t i = 1; i < meldungen[size_t(e)].size(); ++i) {
                    const Meldesatz& m = meldungen[size_t(e)][i];
                    if (m.Name != r) continue;
                    if (namensmarke_) {
                        r_ << EP << LEER;
                        zeilenschritt();
                        r_ << EP;
                        if (wk.Staffelteilnehmer != 0) {
                            const QString f = n.Familienname.text();
                            const qsizetype p = f.indexOf(u'.');
                            const QString team = p < 0 ? QStringLiteral("Mannschaft / Team / Équipe 1 (?)")
                                                       : (QStringLiteral("Mannschaft / Team / Équipe ") + f.left(p)).left(52);
                            r_.weiter(QStringLiteral("{\\plain \\fs18 \\f1\\fs18 \\tab ") + RTFText(team) + QStringLiteral("\\ul0 \\tab \\ul0 \\tab "));
                        } else {
                            r_.weiter(QStringLiteral("{\\plain \\fs18 \\f1\\fs18 \\tab ") + RTFText(FormatPersonName(meet_, n, false)) +
                                      QStringLiteral("\\ul0 \\tab (") + RTFText(n.Jahrgang.text()) + QStringLiteral(")\\ul0 \\tab ") +
                                      QStringLiteral("ID: ") + RTFText(n.WkPass.text()));
                        }
                        namensmarke_ = false;
                    } else {
                        r_ << EP;
                        r_.weiter(QStringLiteral("{\\plain \\fs18 \\f1\\fs18 \\tab \\ul0 \\tab \\ul0 \\tab "));
                    }
                    r_ << QStringLiteral("\\tab ") + RTFText(wk.WkNrAlpha.text()) + QStringLiteral("\\tab ") +
                              RTFText(zeit(m.Meldezeit.text())) + QStringLiteral("\\par");
                    zeilenschritt();
                }
            }
        }
        r_ << EP << LEER << EP << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 }}");
        seiten_.push_back(r_.bytes());
        return std::move(seiten_);
    }

private:
    QString zeit(const QString& gespeichert) const {
        const bool fw = titel_.Freiwasser;
        QString t = gespeichert;
        if (fw) {
            if (TrimBlanks(t).isEmpty() || istLeer(t) || t.contains(u'_')) t = QStringLiteral("@0000,00");
        } else if (istLeer(t) || TrimBlanks(t).isEmpty()) {
            t = QStringLiteral(" 0:00,00");
        }
        return FormatTimeForOutput(t, zeitform(fw), true);
    }
    static bool istLeer(const QString& t) { return t == u" _:__,__" || t == u"  :  ,  "; }

    void zeilenschritt() {
        pos_ += 45;
        seitenpruefung();
    }

    void seitenpruefung() {
        if (pos_ <= 3215 || seite_ >= d_.maxSeiten) return;
        r_ << EP << LEER << EP << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 }}");
        seiten_.push_back(r_.bytes());
        r_ = Rtf();
        ++seite_;
        kopf();
        r_ << QStringLiteral("\\pard \\fs18\\qj\\tx285\\tx3120\\tx4537 ") << LEER << EP << UEBERSCHRIFT << EP << LEER;
        pos_ += 90;
        namensmarke_ = true;
    }

    void kopf() {
        prolog(r_, true);
        r_ << QStringLiteral("\\par") << QStringLiteral("}}\\pard \\fs18\\qc ") << QStringLiteral("{\\plain \\fs48 \\b\\f1\\fs48 Meldeliste}{\\plain \\fs18 \\f1\\fs18 \\par")
           << QStringLiteral("}\\pard \\fs18\\qc ") << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Entering-List\\par") << QStringLiteral("}\\pard \\fs18\\qc ")
           << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Liste d{\\u8217\\'92}annonces\\par") << QStringLiteral("}\\pard \\fs18\\qj ") << LEER;
        const Meldeadresse& m = d_.M;
        r_ << QStringLiteral("}\\trowd \\trql\\trgaph99\\trkeep") << QStringLiteral("\\clmgf") + T + L + S + QStringLiteral("\\cellx1040")
           << QStringLiteral("\\clmrg\\cellx1802") << QStringLiteral("\\clmrg\\cellx2703") << QStringLiteral("\\clmrg\\cellx5068")
           << QStringLiteral("\\clmgf") + T + L + R + S + QStringLiteral("\\cellx6874") << QStringLiteral("\\clmrg\\cellx8680")
           << QStringLiteral("\\clmrg") + R + QStringLiteral("\\cellx10488") << QStringLiteral("\\qj ");
        r_ << FP_ << zeile(tt(m.Vereinsname)) << NP_ << zeile(tt(m.Partner)) << NP_ << zeile(tt(m.Strasse)) << NP_
           << fett(tt(TrimBlanks(m.PLZ) + u' ' + TrimBlanks(m.Ort))) << NP44 << QStringLiteral("{\\plain \\fs18 \\b\\f1\\fs18 ") + tt(m.Land) + u'}'
           << EC_ << EC_ << EC_;
        r_ << NC_ << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Tel.:\\ul0 \\tab ") + tt(m.Telefon) + QStringLiteral("\\par") << NP_
           << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Fax:\\ul0 \\tab ") + tt(m.Fax) + QStringLiteral("\\par") << NP44
           << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 E-Mail:\\ul0 \\tab ") + tt(m.eMail) + QStringLiteral("\\par")
           << QStringLiteral("}\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa0\\sl240\\slmult1") << LEER
           << QStringLiteral("}\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa0\\sl240\\slmult1") << letzte(tt(d_.LandesverbandM)) << EC_ << EC_
           << QStringLiteral("\\cell \\pard \\intbl \\row");

        r_ << QStringLiteral("\\trowd \\trql\\trgaph99\\trkeep") << QStringLiteral("\\clmgf") + T + L + S + QStringLiteral("\\cellx1040")
           << QStringLiteral("\\clmrg\\cellx1802") << QStringLiteral("\\clmrg\\cellx2703") << QStringLiteral("\\clmgf") + T + R + S + QStringLiteral("\\cellx5068")
           << QStringLiteral("\\clmrg") + T + L + R + S + QStringLiteral("\\cellx6874") << QStringLiteral("\\clmrg\\cellx8680")
           << QStringLiteral("\\clmrg") + R + QStringLiteral("\\cellx10488") << QStringLiteral("\\qj ");
        const QString klein = QStringLiteral("}\\pard \\fs16\\intbl \\ql\\fi0\\li0\\ri0\\sb0\\sa0\\sl240\\slmult1 ");
        r_ << FP_ << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Veranstaltung\\par") << klein << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Competition\\par")
           << NP44 << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Organisation}") << EC_ << EC_;
        r_ << NC_ << zeile(tt(titel_.Veranstaltungsname.text())) << NP_ << zeile(Meldezeitraum(wks_)) << NP44 << letzte(tt(titel_.Ort.text()))
           << EC_ << EC_ << EC_ << QStringLiteral("\\cell \\pard \\intbl \\row");

        r_ << QStringLiteral("\\trowd \\trql\\trgaph99\\trkeep") << T + L + B + S + QStringLiteral("\\cellx1040")
           << T + QStringLiteral("\\clvertalc") + B + S + QStringLiteral("\\cellx1802") << T + B + S + QStringLiteral("\\cellx2703")
           << T + QStringLiteral("\\clvertalc") + B + S + QStringLiteral("\\cellx5068") << T + B + S + QStringLiteral("\\cellx6874")
           << T + B + S + QStringLiteral("\\cellx8680") << T + B + R + S + QStringLiteral("\\cellx10488") << QStringLiteral("\\qj ");
        const QString kleinZ = QStringLiteral("}\\pard \\fs16\\intbl \\qc\\fi0\\li0\\ri0\\sb0\\sa0\\sl240\\slmult1 ");
        const QString endeZ = QStringLiteral("}\\pard \\fs18\\intbl \\qc\\fi0\\li0\\ri0\\sb0\\sa44\\sl240\\slmult1 ");
        const QString zahlStart = QStringLiteral("\\cell \\pard \\intbl \\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb81\\sa44\\sl240\\slmult1 ");
        r_ << FP_ << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Seite\\par") << klein << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Page\\par") << NP44
           << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Page}");
        r_ << QStringLiteral("\\cell \\pard \\intbl \\qc \\pard \\fs18\\intbl \\qc\\fi0\\li0\\ri0\\sb81\\sa44\\sl240\\slmult1 ")
           << QStringLiteral("{\\plain \\fs36 \\f1\\fs36 %1}").arg(seite_);
        r_ << ZENTRIERT << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 von\\par") << kleinZ << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 from\\par") << endeZ
           << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 sur}");
        r_ << zahlStart << QStringLiteral("{\\plain \\fs36 \\f1\\fs36 %1}").arg(d_.maxSeiten);
        r_ << zahlStart << QString();
        r_ << ZENTRIERT << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 WK-Nr.\\par") << kleinZ << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Event-No\\par") << endeZ
           << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 No de comp{\\f2\\u233\\'e9}tition}");
        r_ << ZENTRIERT << QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Meldezeit\\par") << kleinZ << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 Entering Time\\par")
           << endeZ << QStringLiteral("{\\plain \\fs16 \\f1\\fs16 temps d{\\u8217\\'92}annonce}");
        r_ << QStringLiteral("\\cell \\pard \\intbl \\row");
        r_ << QStringLiteral("\\pard \\pard \\fs18\\qj ") << QStringLiteral("\\par")
           << QStringLiteral("\\sect \\sectd \\sbknone\\marglsxn1131\\margrsxn566\\headery1440\\footery1440\\endnhere\\endnhere ");
        for (const char* n : kNummerierung) r_ << QString::fromLatin1(n);
        r_ << QString();
        pos_ = 1045;
    }

    const Meet& meet_;
    Meldedateidaten& d_;
    const MeldelisteRtfAngaben& a_;
    std::vector<WkTitelSatz> wks_;
    VeranstaltungTitSatz titel_{};
    int hoechster_ = 0;
    int seite_ = 1;
    int pos_ = 1045;
    bool namensmarke_ = true;
    Rtf r_;
    std::vector<QByteArray> seiten_;
};

} // namespace

std::vector<QByteArray> SchreibeMeldelisteRTF(const Meet& meet, Meldedateidaten& d, const MeldelisteRtfAngaben& a) {
    return Meldeliste(meet, d, a).schreibe();
}

} // namespace wellar
