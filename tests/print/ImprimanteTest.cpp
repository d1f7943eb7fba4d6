// The printer object and the drawing destination: self-drawn documents read back from PDF, the errors
// of a missing printer, paper names, stored settings records, and the preview's layout figures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QStyle>

#include "PagesDessineesEssai.h"
#include "controls/Ecran.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/NotesPourEcrans.h"
#include "objectdb/Traduction.h"
#include "print/NotesPourImpression.h"
#include "print/device/UtilitairesImpression.h"

namespace tvl {
namespace {

using test::ImprimantesEssai;

std::string Erreur(const std::function<void()>& f) {
    try {
        f();
    } catch (const EVyxPrinter& e) {
        return e.what();
    }
    return "(aucune)";
}

// Three pages drawn through the destination on the printer, each with its own texts.
void DessinerDocument(const std::string& titre) {
    TVyxCanvasDestination& d = DestinationDessin();
    d.SetSurImprimante(true);
    VyxPrinter().Title = titre;
    OuvrirApercu();
    for (int page = 1; page <= 3; ++page) {
        VyxPrinter().Canvas().Font.SetHeight(-120);
        d.SortirTexte(600, 600, "Bulletin page " + std::to_string(page));
        d.SortirTexte(600, 1200, titre);
        // Letters that a font may join into one glyph: a reader searching the PDF looks for them one by one.
        d.SortirTexte(600, 1800, "Effectifs officiels et fleurs");
        d.TracerRectangle(500, 500, 3000, 1500);
        FinDePage(page == 3);
    }
    TerminerDocument(true);
}

TEST(Imprimante, DocumentsDessinesRelusDuPdf) {
    for (const bool paysage : {false, true}) {
        SCOPED_TRACE(paysage);
        ImprimantesEssai imprimantes({"Bureau", "Salle 12"}, "Salle 12");
        TVyxPrinter& p = VyxPrinter();
        EXPECT_EQ(p.PrinterIndex(), 1);
        p.SetOrientation(paysage ? 1 : 0);
        EXPECT_EQ(p.Orientation(), paysage ? 1 : 0);
        EXPECT_EQ(p.PageWidth(), paysage ? 7017 : 4958);  // A4 of 842 x 595 points at 600 dpi
        DessinerDocument(paysage ? "Paysage" : "Portrait");
        EXPECT_FALSE(p.Printing());
        EXPECT_EQ(p.PageNumber(), 0);
        const QString f = QString::fromStdString(ImprimantesEssai::Fichier("Salle 12"));
        const std::string info = test::Poppler("pdfinfo", {f});
        EXPECT_EQ(test::ChampPdfinfo(info, "Pages"), "3");
        EXPECT_EQ(test::ChampPdfinfo(info, "Page size"), paysage ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)");
        for (int page = 1; page <= 3; ++page) {
            const std::string texte = test::Poppler(
                "pdftotext", {"-f", QString::number(page), "-l", QString::number(page), f, "-"});
            EXPECT_NE(texte.find("Bulletin page " + std::to_string(page)), std::string::npos) << texte;
            EXPECT_NE(texte.find(paysage ? "Paysage" : "Portrait"), std::string::npos);
            EXPECT_NE(texte.find("Effectifs officiels et fleurs"), std::string::npos) << texte;
        }
    }
}

TEST(Imprimante, PagesOuvertesEtFermeesExplicitement) {
    ImprimantesEssai imprimantes;
    TVyxPrinter& p = VyxPrinter();
    p.Title = "Pages";
    p.BeginDocument();
    EXPECT_EQ(p.PageNumber(), 1);
    EXPECT_TRUE(p.PageOuverte());
    p.ClosePage();
    EXPECT_FALSE(p.PageOuverte());
    EXPECT_TRUE(p.Printing());
    p.OpenPage();
    EXPECT_EQ(p.PageNumber(), 2);
    // The font keeps the height it is given, whatever the printer's resolution.
    p.Canvas().Font.SetHeight(-40);
    p.NewPage();
    EXPECT_EQ(p.Canvas().Font.Height(), -40);
    EXPECT_EQ(p.Canvas().Font.ToQFont().pixelSize(), 40);
    EXPECT_EQ(p.PageNumber(), 3);
    EXPECT_EQ(Erreur([&] { p.SetCopies(2); }), kImpressionEnCours);
    EXPECT_EQ(Erreur([&] { p.SetOrientation(1); }), kImpressionEnCours);
    EXPECT_EQ(Erreur([&] { p.BeginDocument(); }), kImpressionEnCours);
    EXPECT_EQ(Erreur([&] { p.SetPrinterIndex(1); }), kImpressionEnCours);
    p.EndDocument();
    EXPECT_EQ(test::ChampPdfinfo(test::Poppler("pdfinfo", {QString::fromStdString(ImprimantesEssai::Fichier("Bureau"))}),
                                 "Pages"),
              "3");
    EXPECT_EQ(Erreur([&] { p.Canvas().TextOut(0, 0, "hors document"); }), kImprimanteNImprimePas);
    EXPECT_EQ(Erreur([&] { p.ClosePage(); }), kImprimanteNImprimePas);
    EXPECT_EQ(Erreur([&] { DestinationDessin().SetSurImprimante(true); DestinationDessin().SortirTexte(1, 1, "x"); }),
              kImprimanteNImprimePas);
}

// Without a printer to take it (none installed, or the default one not listed), a page is still
// measured and drawn: the PDF sheet stands for the printer, A4 at 600 dpi in either orientation, and
// a document goes to a PDF file. Only what needs a real printer keeps the printer's errors: its
// index, and a document with no file to write.
TEST(Imprimante, SansImprimanteLaFeuillePdfSaufPourLePapier) {
    struct Cas {
        const char* nom;
        std::vector<std::string> imprimantes;
        std::string parDefaut;
    } cas[] = {{"aucune", {}, ""}, {"par defaut hors liste", {"Bureau"}, "Reseau"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ImprimantesEssai imprimantes(c.imprimantes, c.parDefaut);
        TVyxPrinter& p = VyxPrinter();
        EXPECT_FALSE(p.ImprimanteDisponible());
        EXPECT_EQ(Erreur([&] { p.PrinterIndex(); }), kAucuneImprimanteParDefaut);
        EXPECT_EQ(Erreur([&] { p.BeginDocument(); }), kAucuneImprimanteParDefaut);
        EXPECT_FALSE(p.Printing());
        EXPECT_EQ(p.PageWidth(), 4958);
        EXPECT_EQ(p.Copies(), 1);
        p.SetOrientation(1);
        EXPECT_EQ(p.PageWidth(), 7017);
        EXPECT_EQ(p.PageHeight(), 4958);
        const std::string fichier = ImprimantesEssai::Fichier("Feuille");
        QFile::remove(QString::fromStdString(fichier));
        p.DefinirFichierPdf(fichier);
        DessinerDocument("Sans imprimante");
        EXPECT_EQ(Erreur([&] { p.DefinirFichierPdf(""); }), "(aucune)");
        const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(fichier)});
        EXPECT_EQ(test::ChampPdfinfo(info, "Pages"), "3") << info;
        EXPECT_EQ(test::ChampPdfinfo(info, "Page size"), "842 x 595 pts (A4)");
        const std::string texte = test::Poppler("pdftotext", {"-f", "2", "-l", "2", QString::fromStdString(fichier), "-"});
        EXPECT_NE(texte.find("Bulletin page 2"), std::string::npos) << texte;
        // the file given up, paper is refused again
        EXPECT_EQ(Erreur([&] { p.BeginDocument(); }), kAucuneImprimanteParDefaut);
        EXPECT_EQ(Erreur([&] { p.SetPrinterIndex(0); }),
                  c.imprimantes.empty() ? std::string(kIndiceImprimanteHorsLimites) : std::string("(aucune)"));
    }
    {
        // Listed, but it cannot be opened: no settings block, and no context.
        ImprimantesEssai fantome({"Bureau", "Fantome"}, "Fantome", {"Fantome"});
        TVyxPrinter& p = VyxPrinter();
        EXPECT_EQ(p.PrinterIndex(), 1);
        EXPECT_TRUE(p.ImprimanteDisponible());
        EXPECT_EQ(Erreur([&] { p.SetOrientation(1); }), kOperationNonSupportee);
        EXPECT_EQ(Erreur([&] { p.Handle(); }), kImprimanteIncorrecte);
        EXPECT_EQ(Erreur([&] { p.SetPrinterIndex(2); }), kIndiceImprimanteHorsLimites);
        p.SetPrinterIndex(0);
        EXPECT_EQ(p.Copies(), 1);
    }
}

// With a printer, a document saved as PDF goes to the file, in the printer's paper and orientation,
// and nothing goes to the printer; the file cannot change under a document being printed.
TEST(Imprimante, EnregistrerEnPdfAvecUneImprimanteNeLuiEnvoieRien) {
    ImprimantesEssai imprimantes;
    TVyxPrinter& p = VyxPrinter();
    EXPECT_TRUE(p.ImprimanteDisponible());
    p.SetOrientation(1);
    const QString bureau = QString::fromStdString(ImprimantesEssai::Fichier("Bureau"));
    const std::string fichier = ImprimantesEssai::Fichier("Copie");
    QFile::remove(bureau);
    QFile::remove(QString::fromStdString(fichier));
    p.DefinirFichierPdf(fichier);
    p.BeginDocument();
    EXPECT_EQ(Erreur([&] { p.DefinirFichierPdf(""); }), kImpressionEnCours);
    p.EndDocument();
    p.DefinirFichierPdf("");
    EXPECT_FALSE(QFile::exists(bureau));
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(fichier)});
    EXPECT_EQ(test::ChampPdfinfo(info, "Page size"), "842 x 595 pts (A4)") << info;
    // back on the printer
    DessinerDocument("Bureau");
    EXPECT_TRUE(QFile::exists(bureau));
}

TEST(Imprimante, ImprimanteNonListeeAjouteeEtChoixParIndice) {
    ImprimantesEssai imprimantes;
    TVyxPrinter& p = VyxPrinter();
    p.SelectPrinter("Atelier", "", "LPT1", nullptr);
    ASSERT_EQ(p.Printers().size(), 3u);
    EXPECT_EQ(p.Printers()[2], "Atelier sur LPT1");
    EXPECT_EQ(p.PrinterIndex(), 2);
    // Selecting again by index keeps the settings block and its copies.
    p.SetPrinterIndex(1);
    p.SetCopies(3);
    p.SetPrinterIndex(0);
    EXPECT_EQ(p.Copies(), 3);
    EXPECT_EQ(p.Capabilities(), TVyxPrinter::CapCopies | TVyxPrinter::CapOrientation | TVyxPrinter::CapAssemblage);
    p.SelectPrinterWithDefaults(0);
    EXPECT_EQ(p.Copies(), 1);
    p.SetPrinterIndex(-1);
    EXPECT_EQ(p.PrinterIndex(), 0);
}

std::unique_ptr<TBlocReglages> BlocImprimante(const std::string& format, int16_t code, int16_t largeur, int16_t longueur) {
    auto b = std::make_unique<TBlocReglages>();
    b->DefinirNomPeripherique("Bureau");
    b->DefinirMot(36, TBlocReglages::kTaille);
    b->DefinirChamps(TBlocReglages::ChampPapier);
    b->DefinirNomFormat(format);
    b->DefinirMot(46, static_cast<uint16_t>(code));
    b->DefinirMot(50, static_cast<uint16_t>(largeur));
    b->DefinirMot(48, static_cast<uint16_t>(longueur));
    return b;
}

TEST(Imprimante, NomsEtTaillesDuPapier) {
    ImprimantesEssai imprimantes;
    const struct {
        const char* format;
        int16_t code, largeur, longueur;
        const char* court;
        int32_t l, h;
        const char* libelle;
    } cas[] = {
        {"Letter", 1, 0, 0, "Letter", 210, 297, "Letter"},
        {"", 256, 0, 0, "A4", 210, 297, "Personnalis\xE9"},
        {"", 1, 0, 0, "Inconnu", 210, 297, "Letter 8 1/2 x 11 in"},
        {"", 11, 0, 0, "A5", 148, 210, "A5 148 x 210 mm"},
        {"", 11, 0, 2500, "A5", 148, 250, "A5 148 x 210 mm"},
        {"", 300, 2000, 3000, "Inconnu", 200, 300, "200 x 300 mm"},
        {"", 118, 0, 0, "Inconnu", 210, 297, "PRC Envelope #10 Rotated 458 x 324 mm"},
        {"", 27, 0, 0, "Inconnu", 210, 297, "Envelope DL 110 x 220mm"},
        {"", 8, 0, 0, "A3", 297, 420, "A3 297 x 420 mm"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        VyxPrinter().SelectPrinter("Bureau", "", "", BlocImprimante(c.format, c.code, c.largeur, c.longueur));
        EXPECT_EQ(VyxPrinter().PaperShortName(), c.court);
        const TDescriptionPapier d = VyxPrinter().PaperDescription();
        EXPECT_EQ(d.LargeurMm, c.l);
        EXPECT_EQ(d.LongueurMm, c.h);
        EXPECT_EQ(d.Libelle, c.libelle);
    }
    // The paper code reaches the device: A3 is 842 points wide, 7017 pixels at 600 dpi.
    VyxPrinter().SelectPrinter("Bureau", "", "", BlocImprimante("", 8, 0, 0));
    EXPECT_EQ(VyxPrinter().PageWidth(), 7017);
}

// A stored settings record: the device name, size at 36, driver-extra size at 38, then filler.
std::vector<uint8_t> Enregistrement(const std::string& nom, uint16_t taille, uint16_t extra, uint8_t remplissage) {
    std::vector<uint8_t> o(std::max(taille + extra, 40), remplissage);
    for (size_t i = 0; i < 32; ++i) o[i] = i < nom.size() ? nom[i] : 0;
    o[36] = taille & 0xFF;
    o[37] = taille >> 8;
    o[38] = extra & 0xFF;
    o[39] = extra >> 8;
    return o;
}

TEST(Imprimante, ReglagesMemorisesDuFichierImp) {
    ImprimantesEssai imprimantes({"Bureau", "Salle 12", "bureau"});
    std::vector<uint8_t> octets;
    auto ajouter = [&](const std::vector<uint8_t>& e) { octets.insert(octets.end(), e.begin(), e.end()); };
    ajouter(Enregistrement("Inconnue", 60, 4, 0x11));
    ajouter(Enregistrement("Bureau", 156, 0, 0x22));
    ajouter(Enregistrement("Salle 12", 200, 20, 0x33));  // longer than the block it goes into
    const size_t finEnregistrements = octets.size();
    for (char c : std::string("SUITE")) octets.push_back(static_cast<uint8_t>(c));

    rtl::MemoryStream flux(octets);
    TVyxPrinter& p = VyxPrinter();
    p.LoadDeviceModes(flux, 3);
    EXPECT_EQ(flux.Position(), static_cast<int64_t>(finEnregistrements));
    ASSERT_TRUE(p.Device(0).StoredSettings);
    EXPECT_EQ(p.Device(0).StoredSettings->octets, Enregistrement("Bureau", 156, 0, 0x22));
    ASSERT_TRUE(p.Device(1).StoredSettings);
    const auto& salle = p.Device(1).StoredSettings->octets;
    ASSERT_EQ(salle.size(), TBlocReglages::kTaille);
    EXPECT_EQ(salle[155], 0x33);
    EXPECT_EQ(p.Device(1).StoredSettings->NomPeripherique(), "Salle 12");
    // The comparison is exact: "bureau" is another printer.
    EXPECT_FALSE(p.Device(2).StoredSettings);

    // A negative count reads nothing; a record cut by the end of the stream stops the reading.
    rtl::MemoryStream rien(octets);
    p.LoadDeviceModes(rien, -2);
    EXPECT_EQ(rien.Position(), 0);
    std::vector<uint8_t> coupe = Enregistrement("Bureau", 156, 0, 0x44);
    coupe.resize(100);
    rtl::MemoryStream court(coupe);
    p.LoadDeviceModes(court, 2);
    EXPECT_EQ(p.Device(0).StoredSettings->octets[100], 0x22);
    // A record claiming to be shorter than its own header stops the reading too, at the end.
    rtl::MemoryStream faux(Enregistrement("Bureau", 10, 0, 0x55));
    p.LoadDeviceModes(faux, 1);
    EXPECT_EQ(faux.Position(), faux.Size());
    EXPECT_EQ(p.Device(0).StoredSettings->octets[50], 0x22);
}

// ---- Drawing destination ----------------------------------------------------------------------

TEST(Destination, DimensionsDeLApercu) {
    const struct {
        bool paysage, zoom, pleine;
        int32_t valeurZoom, boiteL, boiteH;
        int32_t echelle, l, h;
    } cas[] = {
        {false, true, false, 100, 0, 0, 688, 721, 1020},
        {false, true, false, 90, 0, 0, 688, 649, 918},
        {false, false, false, 90, 500, 600, 1042, 476, 673},
        {false, false, true, 90, 500, 600, 1189, 417, 590},
        {false, false, false, 90, 2000, 2000, 688, 721, 1020},
        {true, false, false, 90, 2000, 600, 839, 836, 591},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.paysage << c.zoom << c.pleine << " " << c.boiteL << "x" << c.boiteH);
        TEntreeZone e;
        e.LargeurPage = c.paysage ? 7016 : 4960;
        e.HauteurPage = c.paysage ? 4960 : 7016;
        e.Paysage = c.paysage;
        e.AvecZoom = c.zoom;
        e.PleinePage = c.pleine;
        e.Zoom = c.valeurZoom;
        e.LargeurBoite = c.boiteL;
        e.HauteurBoite = c.boiteH;
        const TZone z = CalculerZoneApercu(e);
        EXPECT_EQ(z.Echelle, c.echelle);
        EXPECT_EQ(z.Largeur, c.l);
        EXPECT_EQ(z.Hauteur, c.h);
    }
    EXPECT_EQ(MulDiv(600, 110, 96), 688);
    EXPECT_EQ(MulDiv(-7, 1, 2), -4);
    EXPECT_EQ(MulDiv(5, 5, 0), -1);
}

TEST(Destination, ImprimanteUnPourUnImageSansBoiteEtValeurInchangee) {
    ImprimantesEssai imprimantes;
    TVyxCanvasDestination& d = DestinationDessin();
    d.SetAvecZoom(true);
    d.SetZoom(150);
    d.SetSurImprimante(true);
    EXPECT_EQ(d.Echelle(), 100);
    EXPECT_EQ(d.Zoom(), 150u);
    const int32_t calculs = d.NombreCalculs();
    d.SetSurImprimante(true);
    d.SetZoom(150);
    EXPECT_EQ(d.NombreCalculs(), calculs);

    // An image without a scroll box: 1:1 at the image's own size, the zoom back to 100.
    d.SetSurImprimante(false);
    TImageApercu image;
    image.resize(40, 30);
    d.DefinirImage(&image);
    EXPECT_EQ(d.Zoom(), 100u);
    EXPECT_EQ(image.Bitmap.Width(), 40);
    VyxPrinter().Canvas().Brush.Color = vcl::clRed;
    d.RemplirRectangle(vcl::Rect(10, 10, 20, 20));
    const QImage img = image.Bitmap.Image();
    EXPECT_EQ(QColor(img.pixel(15, 15)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(25, 15)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(20, 15)), QColor(Qt::white));

    // The computed rectangle of an empty text is one line of a blank.
    vcl::TRect r = vcl::Rect(0, 0, 0, 0);
    d.SortirTexteRectangle(r, 0, 0, 0, vcl::DT_CALCRECT, "");
    EXPECT_GT(r.Bottom - r.Top, 0);
    EXPECT_GT(r.Right - r.Left, 0);
    d.DefinirImage(nullptr);

    // Reconfiguring while a document is open cannot wait on one thread: refused.
    d.SetSurImprimante(true);
    VyxPrinter().BeginDocument();
    EXPECT_EQ(Erreur([&] { d.SetPleinePage(true); }), kImpressionEnCours);
    EXPECT_FALSE(d.PleinePage());
    TerminerDocument(true);
    EXPECT_FALSE(VyxPrinter().Printing());
}

TEST(Destination, ApercuALEchelleDeLaBoite) {
    ImprimantesEssai imprimantes;
    TVyxCanvasDestination& d = DestinationDessin();
    QScrollArea boite;
    boite.resize(500, 600);
    TImageApercu* image = new TImageApercu();
    boite.setWidget(image);
    d.DefinirBoiteDefilement(&boite);
    d.DefinirImage(image);
    const int barre = boite.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    TEntreeZone e;
    e.LargeurPage = 4958;
    e.HauteurPage = 7016;
    e.LargeurBoite = 500;
    e.HauteurBoite = 600;
    e.Barre = barre;
    const TZone z = CalculerZoneApercu(e);
    EXPECT_EQ(image->Bitmap.Width(), z.Largeur);
    EXPECT_EQ(image->Bitmap.Height(), z.Hauteur);
    // A page-wide black bar drawn in printer pixels spans the whole image.
    VyxPrinter().Canvas().Brush.Color = vcl::clBlack;
    d.RemplirRectangle(vcl::Rect(0, 0, 4958, 700));
    const QImage img = image->Bitmap.Image();
    EXPECT_EQ(QColor(img.pixel(z.Largeur - 2, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(10, 700 * z.Largeur / 4958 + 3)), QColor(Qt::white));
    d.DefinirImage(nullptr);
    d.DefinirBoiteDefilement(nullptr);
}

// ---- Print utilities ----------------------------------------------------------------------------

TEST(Utilitaires, NombresEnDixiemesEtLignes) {
    std::string t;
    DixiemesEnTexte(7, t);
    EXPECT_EQ(t, "0.7");
    DixiemesEnTexte(125, t);
    EXPECT_EQ(t, "12.5");
    const struct {
        const char* texte;
        int32_t dixiemes;
    } cas[] = {{"12", 120}, {"12.5", 125}, {"12,5", 125}, {"abc", 0}, {"3,x", 30}, {"", 0}, {",5", 5}};
    for (const auto& c : cas) EXPECT_EQ(TexteEnDixiemes(c.texte), c.dixiemes) << c.texte;

    std::string texte = "un\r\ndeux\r\n", ligne;
    ExtraireLigne(texte, ligne);
    EXPECT_EQ(ligne, "un");
    EXPECT_EQ(texte, "deux\r\n");
    ExtraireLigne(texte, ligne);
    ExtraireLigne(texte, ligne);
    EXPECT_EQ(ligne, "");
    EXPECT_EQ(texte, "");
    bool rc = true;
    EXPECT_EQ(PositionSeparateur("abc", rc), 0);
    EXPECT_FALSE(rc);
    EXPECT_EQ(PositionSeparateur("ab\rc d", rc), 3);
    EXPECT_TRUE(rc);
    EXPECT_EQ(PositionSeparateur("ab;c", rc), 3);
    EXPECT_FALSE(rc);
}

TEST(Utilitaires, LibelleDeLaPeriode) {
    struct Remise {
        ~Remise() {
            NotesEcrans = {};
            NotesImpression = {};
        }
    } remise;
    TPeriodeImprimee periode;
    NotesImpression.Periode = [&] { return periode; };
    NotesEcrans.LibelleAnneeScolaire = [] { return std::string("2026-2027"); };
    auto libelle = [&](int genre, int numero, std::string texte, bool annee) {
        periode.Genre = genre;
        periode.Numero = numero;
        periode.NomPeriode = "Stage";
        AjouterLibellePeriode(texte, annee);
        return texte;
    };
    EXPECT_EQ(libelle(1, 0, "", false), "");
    EXPECT_EQ(libelle(1, 0, "Bulletin", false), "Bulletin " + TraduireCle("TvlPrUtlDeLAnnee"));
    EXPECT_EQ(libelle(2, 2, "Bulletin", false), "Bulletin " + TraduireCle("TvlPrUtlDu") + " " + TraduireCle("TvlPrUtlTrimestre2"));
    EXPECT_EQ(libelle(2, 5, "", false), TraduireCle("TvlPrUtlSemestre2"));
    EXPECT_EQ(libelle(2, 7, "Bulletin", false), "Bulletin");
    EXPECT_EQ(libelle(4, 0, "Bulletin", false), "Bulletin (Stage)");
    EXPECT_EQ(libelle(9, 0, "Bulletin", false), "");
    EXPECT_EQ(libelle(1, 0, "Bulletin", true), "Bulletin - " + TraduireCle("TvlPrUtlAnnee") + " 2026-2027");
    EXPECT_EQ(TraduireCle("TvlPrUtlTrimestre2"), "2e trimestre");
}

TEST(Utilitaires, MargesEtTexteSurLaPage) {
    ImprimantesEssai imprimantes;
    TVyxPrinter& p = VyxPrinter();
    p.SetOrientation(0);
    MargeGauche = 10;
    MargeHaute = 20;
    MargeDroite = 10;
    MargeBasse = 20;
    int32_t taille = 10;
    AjusterEchelleA4(taille);
    EXPECT_EQ(MargeGauche, 10 * 4958 / 210);
    EXPECT_EQ(MargeHaute, 20 * 7016 / 297);
    EXPECT_EQ(taille, std::max<int64_t>(1, int64_t(10) * 52 * 7016 / 33840 * 96 / p.Canvas().Font.PixelsPerInch()));
    vcl::TRect r;
    RectAvecMarges(1, 2, 3, 4, r);
    EXPECT_EQ(r.Left, 1 + MargeGauche);
    EXPECT_EQ(r.Bottom, 4 + MargeHaute);

    // Text left of the margin lands at x 0: drawn on a preview image, 1:1.
    TImageApercu image;
    image.resize(400, 200);
    DestinationDessin().DefinirImage(&image);
    MargeGauche = 5;
    MargeHaute = 5;
    p.Canvas().Font.SetHeight(-30);
    p.Canvas().Font.SetColor(vcl::clBlack);
    EcrireTexteA(-100, 20, "IIII");
    const QRect encre = test::BoiteEncre(image.Bitmap.Image(), QRect(0, 0, 400, 200), Qt::white);
    EXPECT_LE(encre.left(), 4);
    EXPECT_GE(encre.top(), 25);
    DestinationDessin().DefinirImage(nullptr);
    MargeGauche = MargeHaute = MargeDroite = MargeBasse = 0;
}

} // namespace
} // namespace tvl
