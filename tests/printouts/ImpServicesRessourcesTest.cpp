// The services by resource printout: the table layout as page arithmetic (the title block repeated
// and marked as a continuation on each page a table spans, the next table on a new page), the
// coefficient cells and the cell colours as rules, and on a small base one table per class on its
// own page under its class's name, a special period that leaves out a level, coefficient sets, a
// teacher logged in, co-teaching, and the option kept under each kind's own key.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QTabWidget>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "objectdb/Traduction.h"
#include "print/CoquillePourImpression.h"
#include "printouts/BaseImpressionEssai.h"
#include "printouts/lists/EcnImpServicesRessources.h"
#include "tables/EssaiTables.h"
#include "foundation/DateHeure.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/services/CrochetsServices.h"
#include "tables/notes/ListeServices.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"

namespace tvl {
namespace {

using T = TypeLigneImpServices;

// Checks DisposerTableauServices on numbers alone. A page opens with four rows, the title, an
// empty row and two header rows, so 20 rows carry 16 services: 16 fill one page, 17 need a second,
// and 40 split into 16, 16 and 8 over three. The last page is filled up to its end, which is why
// the row count is a multiple of the page size.
TEST(ImpServicesRessources, PagesDUnTableau) {
    struct Cas {
        // A case gives the services in the table, the rows on a page and the rows already laid out
        // by earlier tables.
        const char* quoi;
        uint32_t services, parPage, faites;
        uint32_t lignes;                 // the rows the table adds
        std::vector<uint32_t> suites;    // where (from 0) a continuation title stands
    };
    const Cas cas[] = {
        {"three rows on one page, filled to its end", 3, 20, 0, 20, {}},
        {"a page exactly full", 16, 20, 0, 20, {}},
        {"one row more: the title block again on page 2", 17, 20, 0, 40, {20}},
        {"three pages", 40, 20, 0, 60, {20, 40}},
        {"after a first table, on its own page", 3, 20, 20, 20, {}},
        {"no services: no table", 0, 20, 0, 0, {}},
    };
    for (const Cas& c : cas) {
        const std::vector<PlaceLigneImpServices> v = DisposerTableauServices(c.services, c.parPage, c.faites);
        EXPECT_EQ(v.size(), c.lignes) << c.quoi;
        // A table without services adds no rows at all, not even a title, so there is no first row
        // to look at.
        if (v.empty()) continue;
        EXPECT_EQ(v[0].Type, T::Titre) << c.quoi;
        EXPECT_FALSE(v[0].Suite) << c.quoi;
        std::vector<uint32_t> suites;
        // The index runs on through the whole table; it must not start again after a repeated
        // title, or the rows of page 2 would show the services of page 1.
        uint32_t services = 0, suivant = 0;
        for (uint32_t i = 0; i < v.size(); ++i) {
            if (v[i].Type == T::Titre && v[i].Suite) suites.push_back(i);
            if (v[i].Type != T::Service) continue;
            ++services;
            EXPECT_EQ(v[i].Indice, suivant++) << c.quoi << ": the list's order";
        }
        EXPECT_EQ(suites, c.suites) << c.quoi;
        EXPECT_EQ(services, c.services) << c.quoi;
        // A continuation repeats the whole title block, not just the title. The bound is asserted
        // first because the three rows after it are read by index.
        for (const uint32_t s : suites) {
            ASSERT_LT(s + 3, v.size());
            EXPECT_EQ(v[s + 1].Type, T::Vide);
            EXPECT_EQ(v[s + 2].Type, T::EnTete1);
            EXPECT_EQ(v[s + 3].Type, T::EnTete2);
        }
    }
}

// Coefficients are whole numbers in 256ths: 256 prints as 1,00 and 512 + 128 = 640 as 2,50. The
// value -1 means there is no single coefficient to show, giving x,xx where coefficients are
// defined and an empty text where they are not.
TEST(ImpServicesRessources, TexteCoefficient) {
    struct Cas {
        int32_t coefficient;
        bool definis;
        const char* texte;
    };
    for (const Cas c : {Cas{256, true, "1,00"}, Cas{512 + 128, true, "2,50"}, Cas{-1, true, "x,xx"}, Cas{-1, false, ""}})
        EXPECT_EQ(TexteCoefficientImpServices(c.coefficient, c.definis), c.texte) << c.coefficient << " " << c.definis;
}

// One coefficient cell from what the row and the period say of it.
TEST(ImpServicesRessources, CelluleCoefficient) {
    using E = EntreeCoefficientImpServices;
    // The fields not set here keep their defaults, which describe an active service, present in
    // the period, with coefficients defined and nothing attached. Each case then changes only what
    // it is about.
    auto service = [](int32_t coefficient) {
        E e;
        e.Coefficient = coefficient;
        return e;
    };
    // The entry is taken by value and handed back, so a case's change does not reach the others.
    auto avec = [](E e, auto changer) {
        changer(e);
        return e;
    };
    const std::string multi = TraduireCle("EcnAffServiceMulti");
    // The word is pinned once to its literal, because the cases compare the cell with this same
    // looked-up text and would not notice a wrong translation.
    ASSERT_EQ(multi, "Multi");
    struct Cas {
        const char* quoi;
        E entree;
        std::string texte;
        // The colour codes as the cases use them: 0 for a cell without coefficient, 1 pale yellow,
        // 2 yellow, 3 grey, 4 white. Style 0 is red text and style 1 black.
        uint8_t couleur, style;
    };
    // The cases fix which condition wins. For a service, missing coefficients, absence or full
    // exclusion empty the cell; partial exclusion and differing sub-services give x,xx; a pupil's
    // own set gives Multi. A sub-service ignores the sets, and when it is inactive or left out it
    // turns grey with code 3 instead of taking the empty code 0.
    const Cas cas[] = {
        {"a service's own coefficient: yellow, red", service(512), "2,00", 2, 0},
        {"a service others are attached to: pale yellow", avec(service(512), [](E& e) { e.Rattaches = 2; }), "2,00", 1, 0},
        {"without coefficients: empty", avec(service(512), [](E& e) { e.Definis = false; }), "", 0, 0},
        {"a group absent from the period: empty", avec(service(512), [](E& e) { e.Presente = false; }), "", 0, 0},
        {"the period leaves the class out", avec(service(512), [](E& e) { e.Statut = 1; }), "", 0, 0},
        {"the period leaves out part of the group's classes", avec(service(512), [](E& e) { e.Statut = kExclusionPartielle; }),
         "x,xx", 2, 0},
        {"a pupil on a set of his own", avec(service(512), [](E& e) { e.Multi = true; }), multi, 2, 0},
        {"the sub-services' classes differ", avec(service(512), [](E& e) { e.Varie = true; }), "x,xx", 2, 0},
        {"a period's coefficient", avec(service(384), [](E& e) { e.Generale = false; }), "1,50", 2, 0},
        {"none recorded for the period", avec(service(-1), [](E& e) { e.Generale = false; }), "x,xx", 2, 0},
        {"a period without coefficients", avec(service(-1), [](E& e) { e.Generale = false, e.Definis = false; }), "", 0, 0},
        {"a period and a pupil's set", avec(service(384), [](E& e) { e.Generale = false, e.Multi = true; }), multi, 2, 0},
        {"an active sub-service: its own coefficient, black on white", avec(service(384), [](E& e) { e.EstService = false; }),
         "1,50", 4, 1},
        {"an active sub-service whose periods differ", avec(service(384), [](E& e) { e.EstService = false, e.Varie = true; }),
         "x,xx", 4, 1},
        {"an active sub-service reads no set", avec(service(384), [](E& e) { e.EstService = false, e.Multi = true; }), "1,50", 4, 1},
        {"an inactive sub-service: grey", avec(service(256), [](E& e) { e.EstService = false, e.Active = false; }), "1,00", 3, 1},
        {"a sub-service the period leaves out: grey", avec(service(256), [](E& e) { e.EstService = false, e.Statut = 1; }), "", 3, 1},
    };
    for (const Cas& c : cas) {
        const CelluleCoefficientImpServices r = CalculerCelluleCoefficientImpServices(c.entree);
        EXPECT_EQ(r.Texte, c.texte) << c.quoi;
        // The codes are small unsigned types, so they are cast to int to make a failure print
        // plain numbers instead of characters.
        EXPECT_EQ(int(r.Couleur), int(c.couleur)) << c.quoi;
        EXPECT_EQ(int(r.Style), int(c.style)) << c.quoi;
    }
}

// The fill, the text colour and the style of a service row's cells.
TEST(ImpServicesRessources, StylesDesCellules) {
    using K = ColonneImpServices;
    using L = ContenuLigneImpServices;
    // The colours are written with blue in the high byte and red in the low one, as VCL does, so
    // 0x80FFFF is full red and green with half blue, a light yellow.
    constexpr vcl::TColor jaune = 0x80FFFF, jaunePale = 0xBBFFFF, gris = 0xE1E1E1, sansCoefficient = 0x80E1E1;
    // Builds the basic row of the cases: an ordinary service with two coefficient entries. Entry
    // 0, the general one, has colour code 2 and style 0; entry 1, a period's, has code 0 and style
    // 1. The two differ on purpose, so that reading the wrong entry shows up in both the fill and
    // the text colour.
    auto ligne = [](auto changer) {
        L l;
        l.Type = TypeLigneImpServices::Service;
        l.EstService = true;
        l.CoefficientsDefinis = true;
        l.Coefficients = {"1,00", "2,00"};
        l.Couleurs = {2, 0};
        l.Styles = {0, 1};
        changer(l);
        return l;
    };
    // Leaves the basic row as it is.
    auto tel = [](L&) {};
    struct Cas {
        const char* quoi;
        K colonne;
        L l;
        uint8_t genre;
        // Picks the entry in the row's Coefficients, Couleurs and Styles; it is 0 for the general
        // coefficient and 1 for the first period.
        size_t entree;
        vcl::TColor fond, texte;
        vcl::TFontStyles style;
    };
    // The kind of list matters as well as the row. Hours and tests over active sub-services turn
    // grey by class and by pupil, but stay black by teacher. An inactive row changes the optional
    // cell only when services are attached to it, and a missing coefficient or an absent group
    // dulls the cell of the active periods without changing its text colour.
    const Cas cas[] = {
        {"a service's subject: yellow", K::Matiere, ligne(tel), kListeParClasses, 0, jaune, vcl::clBlack, 0},
        {"attached services: pale yellow", K::Matiere, ligne([](L& l) { l.Rattaches = 1; }), kListeParClasses, 0, jaunePale,
         vcl::clBlack, 0},
        {"a sub-service: white", K::Matiere, ligne([](L& l) { l.EstService = false; }), kListeParClasses, 0, vcl::clWhite,
         vcl::clBlack, 0},
        {"a class with pupils: black", K::ClasseGroupe, ligne(tel), kListeParClasses, 0, jaune, vcl::clBlack, 0},
        {"a class without pupils: red", K::ClasseGroupe, ligne([](L& l) { l.ClasseAvecEleves = false; }), kListeParClasses, 0,
         jaune, vcl::clRed, 0},
        {"a group in the period: blue", K::ClasseGroupe, ligne([](L& l) { l.AvecGroupe = true; }), kListeParGroupes, 0, jaune,
         vcl::clBlue, 0},
        {"a group absent from the period: red", K::ClasseGroupe,
         ligne([](L& l) { l.AvecGroupe = true, l.Presente = false; }), kListeParGroupes, 0, jaune, vcl::clRed, 0},
        {"another teacher's service: red", K::Professeur, ligne([](L& l) { l.ServicePropre = false; }), kListeParClasses, 0,
         jaune, vcl::clRed, 0},
        {"optional, nothing attached: yellow", K::Facultatif, ligne(tel), kListeParClasses, 0, jaune, vcl::clBlack, 0},
        {"optional, attached, active: pale yellow", K::Facultatif, ligne([](L& l) { l.Rattaches = 1; }), kListeParClasses, 0,
         jaunePale, vcl::clBlack, 0},
        {"optional, attached, inactive", K::Facultatif, ligne([](L& l) { l.Rattaches = 1, l.Active = false; }), kListeParClasses,
         0, sansCoefficient, vcl::clBlack, 0},
        {"optional of a sub-service: grey", K::Facultatif, ligne([](L& l) { l.EstService = false; }), kListeParClasses, 0, gris,
         vcl::clBlack, 0},
        {"tests of a service: bold black", K::Devoirs, ligne(tel), kListeParClasses, 0, jaune, vcl::clBlack, vcl::fsBold},
        {"hours over active sub-services, by class: bold grey", K::Volume, ligne([](L& l) { l.SousServicesActifs = 2; }),
         kListeParClasses, 0, jaune, vcl::clGray, vcl::fsBold},
        {"the same for a pupil", K::Devoirs, ligne([](L& l) { l.SousServicesActifs = 1; }), kListeParEleves, 0, jaune,
         vcl::clGray, vcl::fsBold},
        {"the same by teacher: black", K::Volume, ligne([](L& l) { l.SousServicesActifs = 2; }), kListeParProfesseurs, 0, jaune,
         vcl::clBlack, vcl::fsBold},
        {"tests of a sub-service: white, regular", K::Devoirs, ligne([](L& l) { l.EstService = false; }), kListeParClasses, 0,
         vcl::clWhite, vcl::clBlack, 0},
        {"general coefficient: its colour code, red bold", K::Coefficient, ligne(tel), kListeParClasses, 0, jaune, vcl::clRed,
         vcl::fsBold},
        {"a period's coefficient: its own code and style", K::Periode, ligne(tel), kListeParClasses, 1, sansCoefficient,
         vcl::clBlack, vcl::fsBold},
        {"active periods: italic", K::Actives, ligne(tel), kListeParClasses, 0, jaune, vcl::clBlack, vcl::fsItalic},
        {"active periods without coefficients", K::Actives, ligne([](L& l) { l.CoefficientsDefinis = false; }), kListeParClasses,
         0, sansCoefficient, vcl::clBlack, vcl::fsItalic},
        {"active periods of a group absent", K::Actives, ligne([](L& l) { l.Presente = false; }), kListeParGroupes, 0,
         sansCoefficient, vcl::clBlack, vcl::fsItalic},
        {"an inactive sub-service's periods: grey", K::Actives, ligne([](L& l) { l.EstService = false, l.Active = false; }),
         kListeParClasses, 0, gris, vcl::clBlack, vcl::fsItalic},
    };
    for (const Cas& c : cas) {
        const StyleCelluleImpServices s = CalculerStyleCelluleImpServices(c.colonne, c.l, c.genre, c.entree);
        EXPECT_EQ(s.Fond, c.fond) << c.quoi;
        EXPECT_EQ(s.Texte, c.texte) << c.quoi;
        EXPECT_EQ(int(s.Style), int(c.style)) << c.quoi;
    }
    struct Coche {
        const char* quoi;
        L l;
        bool coche;
    };
    // The box is ticked for an optional service, never for a sub-service. Being inactive clears it
    // only when services are attached, as the fourth case shows against the third.
    const Coche coches[] = {
        {"optional", ligne([](L& l) { l.Facultatif = true; }), true},
        {"not optional", ligne(tel), false},
        {"optional, attached, active", ligne([](L& l) { l.Facultatif = true, l.Rattaches = 1; }), true},
        {"optional, attached, inactive", ligne([](L& l) { l.Facultatif = true, l.Rattaches = 1, l.Active = false; }), false},
        {"a sub-service", ligne([](L& l) { l.Facultatif = true, l.EstService = false; }), false},
    };
    for (const Coche& c : coches) EXPECT_EQ(CocheFacultatifImpServices(c.l), c.coche) << c.quoi;
}

// Fixture for the tests that print from a real base. Its helpers create a record and hand back its
// number, which they read from the table's current record, so the number has to be taken before
// another record of the same table is created or looked up.
class ImpServicesBase : public ::essai::BaseImpressionVide {
protected:
    static uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    // Creates a class and one service in it for each subject. An empty list gives a class without
    // services. It returns nothing because the ASSERT macros need a void function; the helpers
    // that return a number use EXPECT instead.
    void Services(const std::string& classe, const std::vector<uint32_t>& matieres) {
        ASSERT_TRUE(CreerClasse(classe));
        const uint32_t c = Courant(UniteClasses());
        for (const uint32_t m : matieres) {
            Service s;
            // The record is initialised before its fields are filled in, since doing it afterwards
            // could wipe the subject and the class.
            ServicesInitialiserEnregistrement(s);
            s.Matiere = m;
            s.Classe = c;
            ASSERT_TRUE(ServicesCreer(s, nullptr, true));
        }
    }
    // A service belongs either to a class or to a group, and the tests pass 0 for the one that
    // does not apply. Without a teacher argument the field is set to 0 as well.
    static uint32_t CreerService(uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t professeur = 0) {
        tvl::Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Professeur = professeur;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return Courant(UniteServices());
    }
    static uint32_t Classe(const std::string& nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        // CreerClasse has already given the new class a level, so the change is made only when
        // that is not the level asked for. It acts on the current class and must therefore follow
        // the creation directly.
        if (ClasseCourante().Niveau != niveau) {
            EXPECT_TRUE(ModifierNiveauClasse(niveau));
        }
        return Courant(UniteClasses());
    }
    static uint32_t Eleve(const std::string& nom, uint32_t classe) {
        EXPECT_TRUE(CreerEleve(nom, "Jean", classe, EncoderDate(2012, 1, 1)));
        return Courant(UniteEleves());
    }
    // The short name is the first four letters of the label, HIST for HISTOIRE; a label shorter
    // than that is used whole.
    static uint32_t Matiere(const std::string& libelle) {
        EXPECT_TRUE(CreerMatiere(libelle, libelle.substr(0, 4), 0, 0xFF, false));
        return Courant(UniteMatieres());
    }
    // Tout previewed, saved as a PDF and as PNG pages under the name; the PDF's text.
    std::string Apercu(TFicheImpServicesRessources& fiche, const std::string& nom) {
        // Drives the form as a user would: choose everything, then press the preview button. The
        // hook set on the report takes the place of the preview window and writes the files during
        // that click, so the PDF is there when pdftotext reads it. The -layout option keeps the
        // columns side by side, and the final dash sends the text back instead of to a file.
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        // The click lands near the left edge, on the button's mark, because the widget may be
        // wider than its text and its centre may not react.
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(p->RadioTout->isChecked());
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            EXPECT_TRUE(r.ExportPng(test::DossierArtefacts() + "/" + nom, 100));
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        // The message is read only when the check fails, which is when the list has a first
        // element.
        EXPECT_TRUE(messages.empty()) << messages.front();
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    }
    // The printed service rows whose class and group column reads that.
    static std::vector<ContenuLigneImpServices> Lignes(const TFicheImpServicesRessources& fiche, const std::string& classeGroupe) {
        // Leading spaces are skipped before comparing, so an indented row matches its class too. A
        // blank cell is ruled out first, since substr would throw on npos.
        std::vector<ContenuLigneImpServices> v;
        for (const ContenuLigneImpServices& c : fiche.Contenus())
            if (c.Type == TypeLigneImpServices::Service && c.ClasseGroupe.find_first_not_of(' ') != std::string::npos &&
                c.ClasseGroupe.substr(c.ClasseGroupe.find_first_not_of(' ')) == classeGroupe)
                v.push_back(c);
        return v;
    }
};

// Prints three classes with one table each and checks the result three ways: the counts of the
// last run, the titles kept by the form, and the text of the PDF page by page.
TEST_F(ImpServicesBase, UnTableauParClasseSurSaPage) {
    // Declared ahead of the form so that it is destroyed after it.
    test::ImprimantesEssai imprimantes;
    ASSERT_TRUE(CreerMatiere("HISTOIRE", "HIST", 0, 0xFF, false));
    const uint32_t histoire = Courant(UniteMatieres());
    ASSERT_TRUE(CreerMatiere("ZOOLOGIE", "ZOOL", 0, 0xFF, false));
    const uint32_t zoologie = Courant(UniteMatieres());
    Services("3A", {histoire, zoologie});
    Services("3B", {zoologie});
    Services("3C", {histoire});
    // the screen's list stays as the screen built it
    ConstruireListeServices(kListeParClasses, {}, false, 0);
    // The form works out its own services, while ListeServices is shared with the screen. Its size
    // is kept here to compare with after printing.
    const size_t montrees = ListeServices().Lignes.size();

    TFicheImpServicesRessources fiche(kListeParClasses);
    ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    // The option is remembered from one opening to the next, so it is clicked only when found off;
    // a blind click could clear it.
    if (!fiche.CheckBoxUnTableauParRessource->isChecked())
        QTest::mouseClick(fiche.CheckBoxUnTableauParRessource, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(fiche.UnTableauParRessource);
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(p->RadioTout->isChecked());
    const std::string pdf = test::DossierArtefacts() + "/imp-services-classes.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/imp-services-classes", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t n = fiche.DernierPassage.LignesParPage;
    // The four opening rows and the two services of 3A make six rows, so each table surely fits on
    // one page and the three tables take exactly three.
    ASSERT_GT(n, 6u);
    EXPECT_EQ(fiche.DernierPassage.Lignes, 3 * n) << "each table filled to its page's end";
    EXPECT_EQ(fiche.DernierPassage.Pages, 3);
    ASSERT_EQ(fiche.Titres.size(), 3u);
    const char* const classes[] = {"3A", "3B", "3C"};
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // title begins with the class name.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(fiche.Titres[i].rfind(std::string(classes[i]) + " - ", 0), 0u) << fiche.Titres[i];
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), 3u);
    // The title goes on with the number of services, 2 for 3A and 1 for the others. HISTOIRE must
    // be missing from page 2, as 3B has only ZOOLOGIE; finding it would mean that rows slipped
    // from one table into another.
    EXPECT_NE(pages[0].find("3A - 2"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("ZOOLOGIE"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("3B - 1"), std::string::npos) << pages[1];
    EXPECT_EQ(pages[1].find("HISTOIRE"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("3C - 1"), std::string::npos) << pages[2];
    for (const std::string& page : pages) EXPECT_NE(page.find("Classe et groupe"), std::string::npos) << page;
    // Neither the kind nor the number of rows of the shared list may have changed, or the screen
    // would show what was printed last.
    EXPECT_EQ(ListeServices().Genre, kListeParClasses);
    EXPECT_EQ(ListeServices().Lignes.size(), montrees) << "the screen's list untouched";
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// Extraction and Tout take the resources in name order, not in the order they were created; a
// resource without services prints no table.
TEST_F(ImpServicesBase, RessourcesDansLOrdreDesNoms) {
    test::ImprimantesEssai imprimantes;
    const uint32_t histoire = Matiere("HISTOIRE");
    // The classes are created out of order, so a printout in creation order would give 3C first.
    for (const char* classe : {"3C", "3A", "3B"}) Services(classe, {histoire});
    Services("3AA", {}); // without services: no table, the others print
    TFicheImpServicesRessources fiche(kListeParClasses);
    fiche.show();
    if (!fiche.CheckBoxUnTableauParRessource->isChecked())
        QTest::mouseClick(fiche.CheckBoxUnTableauParRessource, Qt::LeftButton, {}, QPoint(5, 5));
    Apercu(fiche, "imp-services-ordre");
    // 3AA sorts between 3A and 3B, so a table printed for it would make a fourth title.
    ASSERT_EQ(fiche.Titres.size(), 3u);
    std::vector<std::string> classes;
    // Two letters are enough to name the class, because the names of the printed classes are that
    // long.
    for (const std::string& t : fiche.Titres) classes.push_back(t.substr(0, 2));
    EXPECT_EQ(classes, (std::vector<std::string>{"3A", "3B", "3C"}));
    QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
}

// A table longer than a page: its title block again at the top of the next page, marked "(suite)".
TEST_F(ImpServicesBase, TableauPlusLongQuUnePage) {
    test::ImprimantesEssai imprimantes;
    std::vector<uint32_t> matieres;
    // The number is padded to three digits so that sorting by name gives the order of creation.
    // MATIERE149 is then the last row, which the check on the last page relies on.
    for (int i = 0; i < 150; ++i) {
        char libelle[16];
        std::snprintf(libelle, sizeof libelle, "MATIERE%03d", i);
        ASSERT_TRUE(CreerMatiere(libelle, "M" + std::to_string(i), 0, 0xFF, false));
        matieres.push_back(Courant(UniteMatieres()));
    }
    Services("3A", matieres);
    TFicheImpServicesRessources fiche(kListeParClasses);
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/imp-services-suite.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    // The page must hold more than the four opening rows, or no service would fit on it, and fewer
    // than 150 rows, so that the table has to run on. With 60 rows, for example, 56 services fit
    // on a page and the 150 take three pages.
    const uint32_t n = fiche.DernierPassage.LignesParPage;
    ASSERT_GT(n, 4u);
    ASSERT_LT(n, 150u) << "the fixture's table must be longer than a page";
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    // The text is cut into pages and must give as many as the form counted, so the loop below
    // covers the whole table.
    ASSERT_EQ(pages.size(), size_t(fiche.DernierPassage.Pages));
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].find("(suite)"), std::string::npos) << pages[0];
    for (size_t i = 0; i < pages.size(); ++i) {
        // The title carries the count of the whole table on every page, not the number of services
        // on that page.
        EXPECT_NE(pages[i].find("150 services"), std::string::npos) << "page " << i + 1;
        EXPECT_NE(pages[i].find("Classe et groupe"), std::string::npos) << "page " << i + 1;
        if (i > 0) {
            EXPECT_NE(pages[i].find("(suite)"), std::string::npos) << pages[i];
        }
    }
    EXPECT_NE(pages.back().find("MATIERE149"), std::string::npos);
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// The columns by kind: one coefficient column per period and the active periods outside the pupils
// view; a kind with nothing to print refuses to open.
TEST_F(ImpServicesBase, ColonnesSelonLeGenre) {
    // The constructor leaves its reason in Erreur when there is nothing to print, so a caller has
    // to look there before showing the form. This runs before a pupil exists in the base.
    EXPECT_FALSE(TFicheImpServicesRessources(kListeParEleves).Erreur.empty()) << "a base without pupils";
    test::ImprimantesEssai imprimantes;
    ASSERT_TRUE(CreerMatiere("HISTOIRE", "HIST", 0, 0xFF, false));
    Services("3A", {Courant(UniteMatieres())});
    // The pupil goes into 3A, which is still the current class after its services were created.
    ASSERT_TRUE(CreerEleve("ELEVEUN", "Jean", Courant(UniteClasses()), EncoderDate(2012, 1, 1)));
    struct Cas {
        uint8_t genre;
        // Whether the period columns and the active periods are expected for this kind.
        bool periodes;
    };
    for (const Cas c : {Cas{kListeParClasses, true}, Cas{kListeParEleves, false}}) {
        TFicheImpServicesRessources fiche(c.genre);
        ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        EXPECT_EQ(!fiche.Periodes.empty(), c.periodes) << int(c.genre);
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string pdf = test::DossierArtefacts() + "/imp-services-genre-" + std::to_string(c.genre) + ".pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        EXPECT_NE(texte.find("HISTOIRE"), std::string::npos) << texte;
        EXPECT_NE(texte.find("Coef."), std::string::npos) << "the general coefficient in every view\n" << texte;
        // Comparing the two booleans checks both directions: the heading must be there by class
        // and must be missing by pupil. The same holds for the cell text Toutes below.
        EXPECT_EQ(texte.find("actives") != std::string::npos, c.periodes) << texte;
        EXPECT_EQ(texte.find("Toutes") != std::string::npos, c.periodes) << texte;
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
}

// The mock brevet, kept to the third-form level: the class of another level gets an empty grey
// general cell, a group drawn from both levels "x,xx"; a class without pupils and a group without
// pupils in the period are written in red, a group with pupils in blue.
TEST_F(ImpServicesBase, PeriodeParticuliereEtPresence) {
    test::ImprimantesEssai imprimantes;
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes(AffichagePeriodes);
    // A successful search leaves the record found as the current one, and its number is read on
    // the next line. The levels are looked up the same way.
    ASSERT_TRUE(PeriodesTrouverParNom(TraduireCle("TvlPeriodeBrevetBlanc")));
    const uint32_t brevet = Courant(UnitePeriodes());
    ASSERT_TRUE(PeriodeEstRestreinte(brevet)) << "the new base links the mock brevet to the third form";
    ASSERT_TRUE(NiveauxTrouverTroisieme());
    const uint32_t troisieme = Courant(UniteNiveaux());
    ASSERT_TRUE(NiveauxTrouverParNom("4EME"));
    const uint32_t quatrieme = Courant(UniteNiveaux());
    const uint32_t histoire = Matiere("HISTOIRE");
    // 3Z gets no pupil on purpose. It has the right level, so it keeps its coefficient, but its
    // name must come out in red.
    const uint32_t a3 = Classe("3A", troisieme), a4 = Classe("4A", quatrieme), a5 = Classe("3Z", troisieme);
    const uint32_t e3 = Eleve("TROIS", a3), e4 = Eleve("QUATRE", a4);
    ASSERT_TRUE(GroupesCreer("MIXTE"));
    const uint32_t mixte = Courant(UniteGroupes());
    // MIXTE takes one pupil from each level, which makes the period leave out only part of its
    // classes. The dates run from 0 to the latest possible, so both belong to it during the period
    // whatever its dates.
    ASSERT_TRUE(GroupeAjouterEleve(e3, mixte, 0, kDateMax));
    ASSERT_TRUE(GroupeAjouterEleve(e4, mixte, 0, kDateMax));
    ASSERT_TRUE(GroupesCreer("VIDE"));
    const uint32_t vide = Courant(UniteGroupes());
    for (const uint32_t c : {a3, a4, a5}) CreerService(histoire, c, 0);
    CreerService(histoire, 0, mixte);
    CreerService(histoire, 0, vide);
    // The period is selected before the forms are created, because Periodes is already filled, or
    // left empty, by the time the constructor returns.
    AffichagePeriodes.Selection.Genre = 2;
    AffichagePeriodes.Selection.Periode = brevet;

    struct Cas {
        uint8_t genre;
        const char* ligne;
        const char* general;  // the general coefficient cell
        uint8_t couleur;
        vcl::TColor texte;    // of the class and group column
    };
    // The two rules show up separately. 4A has pupils but the wrong level, so its cell is empty
    // and its name black; 3Z is the reverse, with a coefficient and a red name. VIDE has no pupil,
    // so it counts as absent from the period and gets both the empty cell and the red name.
    const Cas cas[] = {
        {kListeParClasses, "3A", "1,00", 2, vcl::clBlack},
        {kListeParClasses, "4A", "", 0, vcl::clBlack},
        {kListeParClasses, "3Z", "1,00", 2, vcl::clRed},
        {kListeParGroupes, "MIXTE", "x,xx", 2, vcl::clBlue},
        {kListeParGroupes, "VIDE", "", 0, vcl::clRed},
    };
    for (const uint8_t genre : {kListeParClasses, kListeParGroupes}) {
        TFicheImpServicesRessources fiche(genre);
        ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        EXPECT_TRUE(fiche.Periodes.empty()) << "no period columns under a special period";
        fiche.show();
        const std::string texte = Apercu(fiche, "imp-services-brevet-" + std::to_string(genre));
        for (const Cas& c : cas) {
            // Both kinds share one table of cases, and each form checks only its own.
            if (c.genre != genre) continue;
            const std::vector<ContenuLigneImpServices> v = Lignes(fiche, c.ligne);
            ASSERT_EQ(v.size(), 1u) << c.ligne << "\n" << texte;
            ASSERT_FALSE(v[0].Coefficients.empty()) << c.ligne;
            EXPECT_EQ(v[0].Coefficients[0], c.general) << c.ligne;
            EXPECT_EQ(int(v[0].Couleurs[0]), int(c.couleur)) << c.ligne;
            // The row holds no text colour for this column, so the colour is worked out from the
            // row by the same rule that the style test checks.
            EXPECT_EQ(CalculerStyleCelluleImpServices(ColonneImpServices::ClasseGroupe, v[0], genre).Texte, c.texte) << c.ligne;
        }
        if (genre == kListeParGroupes) {
            // The cell is also looked for in the PDF, to show that it is printed and not just
            // computed.
            EXPECT_NE(texte.find("x,xx"), std::string::npos) << texte;
        }
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
    }
}

// A class whose pupil follows a set of other coefficients prints "Multi" by class; by pupil, each
// pupil's table names his set in its header and prints that set's coefficient.
TEST_F(ImpServicesBase, JeuxDeCoefficients) {
    test::ImprimantesEssai imprimantes;
    const uint32_t histoire = Matiere("HISTOIRE");
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Courant(UniteClasses());
    // The names are chosen so that the pupil with the set comes first in name order, ahead of the
    // one who keeps the standard coefficients.
    const uint32_t latiniste = Eleve("ALATIN", classe);
    Eleve("BSTANDARD", classe);
    CreerService(histoire, classe, 0);
    ASSERT_TRUE(JeuCoefficientsCreer(classe, "Latin", 1));
    const uint32_t latin = Courant(UniteJeuxCoefficients());
    ASSERT_TRUE(RelationEleveJeuCreer(latiniste, latin, 1));
    // 0x0200 is 512, which prints as 2,00. The service itself keeps its 1,00, so the two pupils'
    // tables can be told apart by the figure alone.
    ASSERT_TRUE(CoefficientGeneralCreer(histoire, 0, latin, classe, 0x0200, 1));

    {
        // The inner block closes and destroys this form before the one by pupil is opened.
        TFicheImpServicesRessources fiche(kListeParClasses);
        fiche.show();
        const std::string texte = Apercu(fiche, "imp-services-jeux-classes");
        const std::vector<ContenuLigneImpServices> v = Lignes(fiche, "3A");
        ASSERT_EQ(v.size(), 1u) << texte;
        ASSERT_FALSE(v[0].Coefficients.empty());
        // One pupil with his own set is enough to make the whole class Multi, although the other
        // follows the standard coefficients.
        for (const std::string& c : v[0].Coefficients) EXPECT_EQ(c, "Multi") << "the general and every period column";
        EXPECT_NE(texte.find("Multi"), std::string::npos) << texte;
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
    }
    TFicheImpServicesRessources fiche(kListeParEleves);
    fiche.show();
    if (!fiche.CheckBoxUnTableauParRessource->isChecked())
        QTest::mouseClick(fiche.CheckBoxUnTableauParRessource, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string texte = Apercu(fiche, "imp-services-jeux-eleves");
    std::vector<std::string> jeux, generaux;
    for (const ContenuLigneImpServices& c : fiche.Contenus()) {
        // The second header row holds the name of the set over the coefficient column. Each
        // pupil's table fits on one page, so there is one such row per pupil and the two lists
        // line up.
        if (c.Type == TypeLigneImpServices::EnTete2) jeux.push_back(c.CoefficientTitre);
        if (c.Type == TypeLigneImpServices::Service) generaux.push_back(c.Coefficients.at(0));
    }
    EXPECT_EQ(jeux, (std::vector<std::string>{"Latin", TraduireCle("TvlJeuCoefficientStandard")})) << texte;
    EXPECT_EQ(generaux, (std::vector<std::string>{"2,00", "1,00"})) << texte;
    const std::vector<std::string> pages = ::essai::PagesTextePdf(texte);
    // With the option on, each pupil's table has its own page, so the first page is the Latin
    // pupil's.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("Latin"), std::string::npos) << pages[0];
    QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
}

// A teacher logged in sees his own services only, and alone in the teachers table (beside its
// default record) neither the teacher nor the optional column; a co-taught service shows its
// co-teachers' count and the co-teaching picture.
TEST_F(ImpServicesBase, ProfesseurConnecteEtCoEnseignement) {
    test::ImprimantesEssai imprimantes;
    ::essai::GardeCrochet<CoquillePourImpression> coquille(CoquilleImpression);
    // Plain magenta, a colour the printout has no other use for, so its pixels can be counted to
    // tell whether the picture was drawn.
    QImage co(16, 16, QImage::Format_RGB32);
    co.fill(QColor(255, 0, 255));
    CoquilleImpression.ImageCoEnseignement = [co] { return co; };
    const uint32_t histoire = Matiere("HISTOIRE"), zoologie = Matiere("ZOOLOGIE");
    ASSERT_TRUE(CreerSousMatiere(histoire, "ORAL"));
    const uint32_t oral = Courant(UniteSousMatieres());
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Courant(UniteClasses());
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t martin = Courant(UniteProfesseurs());
    const uint32_t principal = CreerService(histoire, classe, 0, martin);
    // The default record counts as a teacher in the table, so two records mean that MARTIN is
    // alone. The guard that keeps DURAND from being added twice relies on this count as well.
    ASSERT_EQ(UniteProfesseurs().Compter(), 2u) << "the default record and MARTIN";
    const std::string coEnseignants = "1 " + TraduireCle("TvlAffServiceCoEnseignants");
    // DURAND teaches ZOOLOGIE and the oral part of MARTIN's HISTOIRE.
    auto coEnseigner = [&] {
        ASSERT_TRUE(CreerProfesseur("DURAND", "Marc"));
        const uint32_t durand = Courant(UniteProfesseurs());
        CreerService(zoologie, classe, 0, durand);
        ASSERT_TRUE(CreerSousService(principal, oral, 256));
        // Creating the sub-service makes it the current service. Its record is copied, given
        // DURAND as its teacher and written back; changing the copy alone would leave the base as
        // it was.
        tvl::Service sous = ServiceCourant();
        sous.Professeur = durand;
        ASSERT_TRUE(ServiceModifier(sous));
    };

    // The magenta pixels of a page: the co-teaching picture.
    auto magenta = [](const std::string& nom) {
        QString page = QString::fromStdString(test::DossierArtefacts() + "/" + nom + "-1.png");
        // The page number in the file name may or may not be preceded by a dash, so both forms are
        // tried.
        if (!QFile::exists(page)) page = QString::fromStdString(test::DossierArtefacts() + "/" + nom + "1.png");
        const QImage image(page);
        EXPECT_FALSE(image.isNull()) << page.toStdString();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The limits are loose because scaling the picture blends its edges with the
                // background, so not every pixel keeps the exact colour.
                n += c.red() > 200 && c.green() < 60 && c.blue() > 200;
            }
        return n;
    };
    struct Cas {
        const char* nom;
        bool coEnseignement;  // DURAND added first
        bool professeur;      // MARTIN logged in
        bool colonnes;        // teacher and optional columns printed
        bool zoologie;        // DURAND's service printed
    };
    // The order counts. The first case needs a base without DURAND, and once added he stays there
    // for the other two.
    const Cas cas[] = {
        {"seul", false, true, false, false},
        {"admin", true, false, true, true},
        {"connecte", true, true, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts again with no teacher logged in and the supervisor connected, whatever
        // the previous one left. DURAND is therefore created as the supervisor, and MARTIN is
        // logged in only afterwards, just before the form is opened.
        ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(0));
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        if (c.coEnseignement && UniteProfesseurs().Compter() < 3) coEnseigner();
        if (c.professeur) {
            ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(martin));
        }
        TFicheImpServicesRessources fiche(kListeParClasses);
        ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        fiche.show();
        const std::string nom = std::string("imp-services-professeur-") + c.nom;
        const std::string texte = Apercu(fiche, nom);
        EXPECT_NE(texte.find("HISTOIRE"), std::string::npos) << texte;
        // With MARTIN logged in, DURAND's own service disappears, but HISTOIRE stays with its
        // co-teacher's count, because it is MARTIN's service.
        EXPECT_EQ(texte.find("ZOOLOGIE") != std::string::npos, c.zoologie) << texte;
        EXPECT_EQ(texte.find(TraduireCle("TvlConstProfesseur")) != std::string::npos, c.colonnes) << texte;
        EXPECT_EQ(texte.find(coEnseignants) != std::string::npos, c.coEnseignement) << texte;
        EXPECT_EQ(magenta(nom) > 0, c.coEnseignement) << "the picture at the teacher cell's end";
        const std::vector<ContenuLigneImpServices> v = Lignes(fiche, "3A");
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v[0].CoEnseigne, c.coEnseignement);
        EXPECT_TRUE(v[0].ServicePropre);
        for (const ContenuLigneImpServices& l : v) {
            // The first case has no sub-service, so this has something to check only once DURAND
            // has been added. A coefficient that differed between periods would show as x,xx here.
            if (!l.EstService) {
                EXPECT_EQ(l.Coefficients.at(0), "1,00") << "the oral part's own coefficient, the same in every period";
            }
        }
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
    }
    // Logs the teacher out again, since the last case ends with MARTIN connected.
    ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(0));
}

TEST_F(ImpServicesBase, OptionGardeeParCle) {
    Services("3A", {});
    // Opens the form, notes the state of the box as found, and closes it with its own button. The
    // second argument is the state to leave behind, 1 or 0, or -1 to touch nothing. The result is
    // the state on opening, not the one left behind.
    auto ouvrir = [](uint8_t genre, int cocher) {
        TFicheImpServicesRessources fiche(genre);
        fiche.show();
        const bool avant = fiche.CheckBoxUnTableauParRessource->isChecked();
        // on the page-layout tab, whole
        QWidget* onglet = fiche.QRVCLImprimante1->OngletMiseEnPage;
        EXPECT_TRUE(onglet->isAncestorOf(fiche.GroupBoxOptions));
        // The geometry is given in the parent's coordinates, and the group box must lie within the
        // tab's area, or part of the option would be cut off.
        EXPECT_TRUE(onglet->rect().contains(fiche.GroupBoxOptions->geometry())) << onglet->width() << "x" << onglet->height();
        // The tab is brought to the front so that the saved image shows the option.
        fiche.QRVCLImprimante1->Onglets->setCurrentWidget(onglet);
        fiche.grab().save(QString::fromStdString(test::DossierArtefacts() + "/imp-services-fiche.png"));
        EXPECT_EQ(avant, fiche.UnTableauParRessource);
        // A click toggles the box, so it is made only when the state found is not the one wanted.
        if (cocher >= 0 && avant != bool(cocher))
            QTest::mouseClick(fiche.CheckBoxUnTableauParRessource, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        return avant;
    };
    // the options store outlives a base: both keys set first
    ouvrir(kListeParClasses, 1);
    // The two kinds are given opposite values. With a single shared key, this second write would
    // replace the first, and the class form would then open with the box cleared.
    ouvrir(kListeParMatieres, 0);
    EXPECT_TRUE(ouvrir(kListeParClasses, -1));
    EXPECT_FALSE(ouvrir(kListeParMatieres, -1)) << "each kind has its own";
}

} // namespace
} // namespace tvl
