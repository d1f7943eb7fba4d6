// The class, group and subjects list printouts on a small base: the pupils mode's pages (a class
// longer than a page fills its last page, a class without pupils adds none, the next class starts on
// a new page under its banner), what each column of the pupils mode shows, the leaving date at the
// year's end, the pupils in the order of the screen's pupil list, the cells of the classes' list
// mode, a column without a cell left out, each mode's own options, and the subjects' Tout printing
// every subject but the default one, a subject without a reference subject included with its
// equivalence cells empty, a black reference subject's "Bv" readable in colour and in black and
// white, and each printing the request it is given without its screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>
#include <array>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ChoixFamille.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/AffichageEleve.h"
#include "people/pupils/ColonnesEleve.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/VclQrImprimante.h"
#include "dialogs/GardeDrapeauxColonnes.h"
#include "printouts/BaseImpressionEssai.h"
#include "printouts/lists/EcnImpListeClasse.h"
#include "printouts/lists/EcnImpListeGroupe.h"
#include "printouts/lists/EcnImpListeMatiere.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace {

TEST(ImpListeClasse, PagesDUnBloc) {
    struct Cas {
        uint32_t lignes, parPage, vides;
    };
    for (const Cas c : {Cas{25, 20, 15}, Cas{20, 20, 0}, Cas{0, 20, 0}, Cas{1, 20, 19}, Cas{41, 20, 19}, Cas{5, 0, 0}})
        EXPECT_EQ(LignesDeRemplissage(c.lignes, c.parPage), c.vides) << c.lignes << " rows at " << c.parPage;
}

TEST(ImpListeClasse, DateDeSortie) {
    const double premier = EncoderDate(2026, 9, 1);
    struct Cas {
        double sortie;
        bool imprimee;
    };
    for (const Cas c : {Cas{0, false}, Cas{premier + 100, true}, Cas{premier + 363, true}, Cas{premier + 364, false},
                        Cas{premier + 500, false}})
        EXPECT_EQ(!TexteDateSortieRessource(c.sortie, premier).empty(), c.imprimee) << c.sortie - premier;
    EXPECT_EQ(TexteDateSortieRessource(premier + 100, premier), DateEnTexteCourt(premier + 100));
}

// The pupils mode's places: 18 to 30 show what the catalogue's titles say, not what their names say;
// each place showing a pupil column names one the pupils list has.
TEST(ImpListeClasse, ContenuDesColonnesEleves) {
    using C = ColonneModeEleves;
    struct Cas {
        int code;
        C::Contenu genre;
        const char* nom;
    };
    const Cas cas[] = {
        {0, C::Aucun, ""},          {1, C::ColonneEleve, "ColEleveNom"},       {9, C::Aucun, ""},
        {10, C::Aucun, ""},         {17, C::ColonneEleve, "ColEleveGroupes"},  {18, C::Entree, ""},
        {19, C::Sortie, ""},        {20, C::ColonneEleve, "ColEleveOptions"},  {21, C::ColonneEleve, "ColEleveOption1"},
        {26, C::ColonneEleve, "ColEleveOption6"}, {27, C::ColonneEleve, "ColEleveQualite"},
        {28, C::ColonneEleve, "ColEleveStatut"},  {29, C::ColonneEleve, "ColEleveDernForma"},
        {30, C::ColonneEleve, "ColEleveDernClasse"}, {32, C::ColonneEleve, "ColEleveBrevetInfoInternet"}, {33, C::Aucun, ""},
    };
    for (const Cas& c : cas) {
        const ColonneModeEleves colonne = ColonneModeElevesRessource(c.code);
        EXPECT_EQ(colonne.Genre, c.genre) << c.code;
        EXPECT_EQ(colonne.Nom, c.nom) << c.code;
    }
    for (int code = 1; code <= 32; ++code)
        if (const ColonneModeEleves colonne = ColonneModeElevesRessource(code); colonne.Genre == C::ColonneEleve) {
            EXPECT_GE(NumeroColonneEleve(colonne.Nom), 0) << code << " " << colonne.Nom;
        }
}

class ImpListesRessources : public ::essai::BaseImpressionVide {
protected:
    uint32_t Classe(const std::string& nom, int eleves) {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (int i = 0; i < eleves; ++i) {
            char n[16];
            std::snprintf(n, sizeof n, "%s%03d", nom.c_str(), i);
            EXPECT_TRUE(CreerEleve(std::string("ELEVE") + n, "Jean", classe, EncoderDate(2012, 1, 1 + i % 28)));
        }
        return classe;
    }
};

// The list mode of both twins, opened in the list mode and again after the pupils mode: each named
// resource on its row in name order under the columns' titles (their widths come from the page of
// the mode shown, not of the other).
TEST_F(ImpListesRessources, ModeListeToutUneLigneParRessource) {
    test::ImprimantesEssai imprimantes;
    Classe("5C", 3);
    Classe("3A", 2);
    ASSERT_TRUE(GroupesCreer("Latin"));
    ASSERT_TRUE(GroupesCreer("Allemand"));
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<TFicheImpListeRessource>()> fiche;
        std::vector<std::string> lignes;
        const char* titre;  // the name column's long title
        bool bandeau;       // the panel's title banner: the groups' form hides it
    };
    const std::vector<Cas> cas{
        {"classes", [] { return std::make_unique<TFicheImpListeClasse>(); }, {"3A", "5C"}, "Nom", true},
        {"groupes", [] { return std::make_unique<TFicheImpListeGroupe>(); }, {"Allemand", "Latin"}, "Nom", false},
    };
    for (const Cas& c : cas) {
        for (const bool apresEleves : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (apresEleves ? " after the pupils mode" : ""));
            std::unique_ptr<TFicheImpListeRessource> fiche = c.fiche();
            ASSERT_TRUE(fiche->Erreur.empty());
            fiche->show();
            TQRVCLImprimante* p = fiche->QRVCLImprimante1;
            EXPECT_EQ(p->BandeauTitre->isVisibleTo(fiche.get()), c.bandeau);
            if (apresEleves) fiche->ComboBoxModeImpression->setCurrentIndex(1);
            fiche->ComboBoxModeImpression->setCurrentIndex(0);
            ASSERT_TRUE(fiche->SurImpressionListe);
            EXPECT_NE(p->RadioTout->text().toStdString().find("(2)"), std::string::npos) << p->RadioTout->text().toStdString();
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            ASSERT_TRUE(p->RadioTout->isChecked());
            const std::string pdf = test::DossierArtefacts() + "/imp-liste-" + c.nom + "-liste.pdf";
            fiche->QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            EXPECT_TRUE(messages.empty()) << messages.front();
            EXPECT_EQ(fiche->DernierPassage.Lignes, uint32_t(c.lignes.size()));
            const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
            const size_t titre = texte.find(c.titre), premiere = texte.find(c.lignes[0]), seconde = texte.find(c.lignes[1]);
            ASSERT_NE(titre, std::string::npos) << texte;
            ASSERT_NE(premiere, std::string::npos) << texte;
            ASSERT_NE(seconde, std::string::npos) << texte;
            EXPECT_LT(titre, premiere) << texte;
            EXPECT_LT(premiere, seconde) << texte;
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        }
    }
}

TEST_F(ImpListesRessources, ElevesParClasseUnePageNeuveParClasse) {
    test::ImprimantesEssai imprimantes;
    Classe("3A", 100);
    Classe("4B", 0);
    Classe("5C", 3);
    TFicheImpListeClasse fiche;
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    fiche.ComboBoxModeImpression->setCurrentIndex(1);
    ASSERT_FALSE(fiche.SurImpressionListe);
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(p->RadioTout->isChecked());
    const std::string pdf = test::DossierArtefacts() + "/imp-liste-classe-eleves.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/imp-liste-classe-eleves", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t n = fiche.DernierPassage.LignesParPage;
    ASSERT_GT(n, 3u);
    ASSERT_LT(n, 100u) << "the fixture's class must be longer than a page";
    const uint32_t pages3A = (100 + n - 1) / n;
    // 3A filled up to its last page, 4B nothing, 5C one page
    EXPECT_EQ(fiche.DernierPassage.Lignes, pages3A * n + n);
    EXPECT_EQ(fiche.DernierPassage.Pages, int32_t(pages3A + 1));
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), pages3A + 1);
    for (uint32_t i = 0; i < pages3A; ++i) EXPECT_NE(pages[i].find("3A"), std::string::npos) << "banner on page " << i + 1;
    EXPECT_NE(pages[pages3A].find("5C"), std::string::npos);
    EXPECT_NE(pages[pages3A].find("ELEVE5C000"), std::string::npos);
    EXPECT_EQ(pages[pages3A].find("ELEVE3A"), std::string::npos);
    for (const std::string& page : pages) EXPECT_EQ(page.find("4B"), std::string::npos) << "a class without pupils adds no page";
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// Each mode keeps its own panel options; closing keeps the mode shown last.
TEST_F(ImpListesRessources, ReglagesParMode) {
    Classe("3A", 2);
    {
        TFicheImpListeClasse fiche;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        // the options store outlives a base: each mode set as the case needs
        auto cocher = [p](bool oui) {
            if (p->CheckNoirEtBlanc->isChecked() != oui) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
            ASSERT_EQ(p->CheckNoirEtBlanc->isChecked(), oui);
        };
        fiche.ComboBoxModeImpression->setCurrentIndex(1);
        cocher(false);
        fiche.ComboBoxModeImpression->setCurrentIndex(0);
        ASSERT_TRUE(fiche.SurImpressionListe);
        cocher(true);
        fiche.ComboBoxModeImpression->setCurrentIndex(1);
        EXPECT_FALSE(p->CheckNoirEtBlanc->isChecked()) << "the pupils mode has its own options";
        fiche.ComboBoxModeImpression->setCurrentIndex(0);
        EXPECT_TRUE(p->CheckNoirEtBlanc->isChecked());
        fiche.ComboBoxModeImpression->setCurrentIndex(1);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
    TFicheImpListeClasse fiche;
    fiche.show();
    EXPECT_FALSE(fiche.SurImpressionListe) << "the mode shown last";
    EXPECT_EQ(fiche.ComboBoxModeImpression->currentIndex(), 1);
    EXPECT_FALSE(fiche.QRVCLImprimante1->CheckNoirEtBlanc->isChecked());
    QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
}

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// The dates printed on a line of pdftotext's output.
int DatesDansLaLigne(const std::string& ligne) {
    static const std::regex date(R"(\d\d/\d\d/\d\d\d\d)");
    return int(std::distance(std::sregex_iterator(ligne.begin(), ligne.end(), date), std::sregex_iterator()));
}

// The pupils mode's rows in the order of the screen's pupil list (names when no screen shows one),
// its direction kept; each pupil's dates in the class under the entry and leaving titles, a leaving
// date at the year's end left empty.
TEST_F(ImpListesRessources, ElevesDansLOrdreDeLaListeDeLEcranAvecLeursDates) {
    test::ImprimantesEssai imprimantes;
    CalendrierBase calendrier = LireCalendrier();
    calendrier.PremierJour = EncoderDate(2026, 9, 1);
    calendrier.DernierJour = calendrier.PremierJour + 364;
    EcrireCalendrier(calendrier);
    const double premier = PremiereDateAnneeRelations();
    ASSERT_EQ(premier, calendrier.PremierJour);
    const uint32_t classe = Classe("3A", 0), autre = Classe("4B", 0);
    ASSERT_TRUE(CreerEleve("BERNARD", "Zoe", classe, EncoderDate(2012, 1, 1)));
    ASSERT_TRUE(CreerEleve("DURAND", "Anne", classe, EncoderDate(2012, 2, 1)));
    ASSERT_TRUE(CreerEleve("MARTIN", "Luc", classe, EncoderDate(2012, 3, 1)));
    const uint32_t martin = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_EQ(AffecterEleveALaClasse(martin, autre, premier + 150, premier + 364), ResultatPlacement::Fait);
    // the columns chosen: name, first name, and the entry and leaving dates (places 18 and 19)
    const ::essai::GardeDrapeauxColonnes drapeaux(12);
    const TableColonnes table = TableDuGenre(12);
    for (size_t i = 0; i < table.Nombre; ++i) ASSERT_TRUE(ModifierDrapeauxColonneListe(12, table.Colonnes[i].Nom, false, kColonneAffichee));
    for (const char* nom : {"ColCEleveNom", "ColCElevePrenom", "ColCEleveOptions", "ColCEleveOption1"})
        ASSERT_TRUE(ModifierDrapeauxColonneListe(12, nom, true, kColonneAffichee));
    QWidget panneau;
    struct Cas {
        const char* nom;
        std::vector<std::string> tris;  // the titles clicked on the screen's list; none: no list shown
        std::vector<std::string> ordre;
    };
    const Cas cas[] = {
        {"no screen list", {}, {"BERNARD", "DURAND", "MARTIN"}},
        {"sorted by first name", {"ColPrenomEleve"}, {"DURAND", "MARTIN", "BERNARD"}},
        {"by first name, reversed", {"ColPrenomEleve", "ColPrenomEleve"}, {"BERNARD", "MARTIN", "DURAND"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (!c.tris.empty()) {
            AttacherAffichageEleve(&panneau, kListeElevesClasses);
            ASSERT_NE(FicheAffichageEleve(), nullptr);
            for (const std::string& t : c.tris) FicheAffichageEleve()->Trier(t);
        }
        TFicheImpListeClasse fiche;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        fiche.ComboBoxModeImpression->setCurrentIndex(1);
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string pdf = test::DossierArtefacts() + "/imp-liste-classe-eleves-ordre.pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        if (!c.tris.empty()) {
            // the list put back to the order the program starts it in
            FicheAffichageEleve()->Trier("ColNomEleve");
            DetacherAffichageEleve();
        }
        EXPECT_TRUE(messages.empty()) << messages.front();
        const std::vector<std::string> pages =
            ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
        ASSERT_EQ(pages.size(), 2u) << "3A, then 4B with MARTIN";
        const std::string& page = pages[0];
        EXPECT_NE(page.find(Utf8(TraduireCle("TvlColonEntreeClasse"))), std::string::npos) << page;
        EXPECT_NE(page.find(Utf8(TraduireCle("TvlColonSortieClasse"))), std::string::npos) << page;
        std::vector<size_t> places;
        for (const std::string& nom : c.ordre) places.push_back(page.find(nom));
        for (size_t i = 0; i < places.size(); ++i) ASSERT_NE(places[i], std::string::npos) << c.ordre[i] << "\n" << page;
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << page;
        auto ligne = [&](const std::string& nom) {
            const size_t debut = page.rfind('\n', page.find(nom)) + 1;
            return page.substr(debut, page.find('\n', debut) - debut);
        };
        EXPECT_EQ(DatesDansLaLigne(ligne("BERNARD")), 1) << "in the class to the year's end: no leaving date\n" << ligne("BERNARD");
        EXPECT_EQ(DatesDansLaLigne(ligne("MARTIN")), 2) << ligne("MARTIN");
        EXPECT_NE(ligne("MARTIN").find(DateEnTexteCourt(premier + 149)), std::string::npos) << ligne("MARTIN");
    }
}

// The count column: the class's pupils over the period chosen on the resource screens, the school
// year without one.
TEST_F(ImpListesRessources, EffectifSurLaPeriodeDesEcrans) {
    test::ImprimantesEssai imprimantes;
    ::essai::GardeCrochet<SelectionPeriode> periode{AffichagePeriodes.Selection};
    CalendrierBase calendrier = LireCalendrier();
    calendrier.PremierJour = EncoderDate(2026, 9, 1);
    calendrier.DernierJour = calendrier.PremierJour + 364;
    EcrireCalendrier(calendrier);
    const double premier = calendrier.PremierJour;
    Classe("3A", 3);
    const uint32_t b = Classe("4B", 0);
    const uint32_t parti = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_EQ(AffecterEleveALaClasse(parti, b, premier + 150, premier + 364), ResultatPlacement::Fait);
    struct Cas {
        double debut, fin;
        const char* effectif3A;
        const char* effectif4B;
    };
    const Cas cas[] = {{0, 0, "3", "1"}, {premier + 200, premier + 300, "2", "1"}, {premier, premier + 100, "3", "0"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.debut - premier);
        AffichagePeriodes.Selection.DateDebut = c.debut;
        AffichagePeriodes.Selection.DateFin = c.fin;
        TFicheImpListeClasse fiche;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        fiche.ComboBoxModeImpression->setCurrentIndex(0);
        const std::vector<std::string> imprimees = fiche.Colonnes().ColonnesImprimees();
        ASSERT_GE(imprimees.size(), 2u);
        ASSERT_EQ(imprimees[1], "ColClasseEffectif");
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string pdf = test::DossierArtefacts() + "/imp-liste-classe-effectifs.pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        // the word after the class's name on its row
        auto effectif = [&](const std::string& nom) {
            for (const QString& l : QString::fromStdString(texte).split('\n')) {
                const QStringList mots = l.simplified().split(' ');
                if (mots.size() >= 2 && mots[0].toStdString() == nom) return mots[1].toStdString();
            }
            return std::string();
        };
        EXPECT_EQ(effectif("3A"), c.effectif3A) << texte;
        EXPECT_EQ(effectif("4B"), c.effectif4B) << texte;
    }
}

// The list mode's cells of the classes: the name red without pupils over the year, blue for a
// historical class; the class's stream, transcript template, report card of the current period,
// council date and family; the template and the council date empty for a historical class.
TEST_F(ImpListesRessources, CellulesDuModeListeDesClasses) {
    ::essai::GardeCrochet<SelectionPeriode> periode{AffichagePeriodes.Selection};
    ::essai::GardeCrochet<int> vue{VueRessourceCourante};
    ::essai::GardeCrochet<std::array<int32_t, 6>> familles{FamillesAffichees};
    const double premier = PremiereDateAnneeRelations();
    const uint32_t a = Classe("3A", 2), h = Classe("4H", 1), v = Classe("5V", 0);
    TTableStockage* classes = UniteClasses().Table();
    uint32_t filiere = 0;
    UniteFilieres().Parcourir(1, [&] {
        filiere = StockageNumeroRecordCourant(UniteFilieres().Table());
        return true;
    });
    ASSERT_NE(filiere, 0u) << "a new base has the standard streams";
    const std::string libelleFiliere = LireEnregistrement<Filiere>(filiere)->Libelle.Texte();
    const int rang = CalculerRangPeriodeStandard(1);
    ASSERT_TRUE(rang >= 1 && rang <= 3) << "period 1 is a trimester of a new base";
    ASSERT_TRUE(FamilleCreer(kFamilleClasses, "Cycles"));
    const uint32_t famille = StockageNumeroRecordCourant(UniteFamilles().Table());
    ASSERT_TRUE(SousFamilleCreer(famille, "Cycle 4"));
    const uint32_t cycle = StockageNumeroRecordCourant(UniteSousFamilles().Table());
    for (const uint32_t c : {a, h}) {
        ASSERT_TRUE(StockageAllerAuRecord(classes, c));
        ASSERT_TRUE(ModifierFiliereClasse(filiere));
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(c, 1));
        ASSERT_TRUE(StockageAllerAuRecord(classes, c));
        ASSERT_TRUE(ModifierDateConseilClasse(rang, false, premier + 80));
        if (!ClasseAMaquetteReleve(c)) {
            ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(c, NotesDonnees.MaquetteReleveStandard()));
        }
        ASSERT_TRUE(RelationFamilleCreer(cycle, c));
    }
    std::string maquette;
    LireNomMaquetteReleveClasse(a, maquette);
    ASSERT_FALSE(maquette.empty());
    ASSERT_TRUE(StockageAllerAuRecord(classes, a));
    const std::string bulletin = NotesDonnees.NomMaquette(RecupererBulletinPeriodeClasse(1));
    ASSERT_FALSE(bulletin.empty()) << "a new base gives its classes the standard report card";
    ASSERT_TRUE(StockageAllerAuRecord(classes, h));
    ASSERT_TRUE(ModifierHistoriqueClasse(true));
    AffichagePeriodes.Selection.Periode = 1;
    // opened from the classes' view, the family chosen for its column
    VueRessourceCourante = kVueRessourceClasses;
    ASSERT_TRUE(DialoguesEcrans.AllerAFamille(kFamilleClasses, 1));
    // the pupils' cursor on a record that is no class of the fixture: the family is the class's
    TTableStockage* eleves = UniteEleves().Table();
    for (uint32_t n = 1; n <= StockageNombreRecords(eleves) + 3; ++n)
        if (n != a && n != h && StockageAllerAuRecord(eleves, n)) break;
    ASSERT_NE(StockageNumeroRecordCourant(eleves), a);

    struct Cas {
        uint32_t classe;
        int code;
        std::string texte;
        vcl::TColor encre = vcl::clBlack;
        uint16_t format = vcl::DT_LEFT | vcl::DT_TOP;
    };
    const Cas cas[] = {
        {a, 1, "3A"},
        {h, 1, "4H", vcl::clBlue},
        {v, 1, "5V", vcl::clRed},
        {a, 4, "2", vcl::clBlack, vcl::DT_RIGHT | vcl::DT_VCENTER},
        {a, 6, libelleFiliere},
        {v, 6, ""},
        {a, 10, maquette},
        {h, 10, ""},
        {a, 11, bulletin},
        {h, 11, bulletin},
        {a, 12, DateEnTexteCourt(premier + 80)},
        {h, 12, ""},
        {v, 12, ""},
        {a, 15, "Cycle 4"},
        {h, 15, "Cycle 4"},
        {v, 15, ""},
    };
    TFicheImpListeClasse fiche;
    for (const Cas& c : cas) {
        LigneImpListeRessource ligne{};
        ligne.Ressource = c.classe;
        ligne.Effectif = 2;
        const CelluleImpListeRessource cellule = fiche.CelluleListe(c.code, ligne);
        const std::string trace = std::to_string(c.classe) + " column " + std::to_string(c.code);
        EXPECT_EQ(cellule.Texte, c.texte) << trace;
        EXPECT_EQ(cellule.Encre, c.encre) << trace;
        EXPECT_EQ(cellule.Format, c.format) << trace;
    }
    AffichagePeriodes.Selection.Periode = 0;
    LigneImpListeRessource ligne{};
    ligne.Ressource = a;
    EXPECT_EQ(fiche.CelluleListe(11, ligne).Texte, "-") << "no current period";
    EXPECT_EQ(fiche.CelluleListe(12, ligne).Texte, "") << "no current period";
    // the family chooser on the classes' view ranks the class, not the current pupil
    ASSERT_TRUE(StockageAllerAuRecord(classes, v));
    EXPECT_EQ(ElementCourantVueRessource(kVueRessourceClasses), v);
}

// A list-mode column without a cell (the absence rate) is left out: no title and no gap, the next
// column printed where it would have been.
TEST_F(ImpListesRessources, ColonneSansCelluleLaisseeDeCote) {
    test::ImprimantesEssai imprimantes;
    Classe("3A", 2);
    TFicheImpListeClasse fiche;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    // the column chosen as the chooser keeps it in the catalogue, while the pupils mode is shown (the
    // first use of a mode sets the catalogue's availability again); back in the list mode, reloaded
    const ::essai::GardeDrapeauxColonnes drapeaux(7);
    fiche.ComboBoxModeImpression->setCurrentIndex(1);
    ASSERT_TRUE(ModifierDrapeauxColonneListe(7, "ColClasseTauxAbs", true, kColonneDisponible | kColonneAffichee));
    fiche.ComboBoxModeImpression->setCurrentIndex(0);
    const std::vector<std::string> imprimees = fiche.Colonnes().ColonnesImprimees();
    ASSERT_GE(imprimees.size(), 3u);
    ASSERT_EQ(imprimees[0], "ColClasseNom");
    ASSERT_EQ(imprimees[1], "ColClasseTauxAbs");
    ASSERT_EQ(imprimees[2], "ColClasseEffectif");
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/imp-liste-classe-sans-cellule.pdf";
    // the widths the page printed its columns at (the columns fitted to their texts)
    std::vector<double> largeurs;
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        ASSERT_FALSE(fiche.QRVCLReport1.Pages.empty());
        for (const auto& c : fiche.QRVCLReport1.Pages[0]->Bande->Colonnes) largeurs.push_back(c->Largeur);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(largeurs.size(), 2u);
    const std::string boites = test::Poppler("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    EXPECT_EQ(boites.find(">" + Utf8(TraduireCle("TvlConstTaux")) + "<"), std::string::npos) << boites;
    // the centres of the name's and the count's titles one half of each column apart (points)
    auto centre = [&](const std::string& mot) {
        const std::regex boite("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">" + mot + "</word>");
        std::smatch m;
        return std::regex_search(boites, m, boite) ? (std::stod(m[1]) + std::stod(m[2])) / 2 : -1.0;
    };
    const double nom = centre(Utf8(TraduireCle("TvlConstNom"))), effectif = centre("Eff\\.");
    ASSERT_GT(nom, 0) << boites;
    ASSERT_GT(effectif, 0) << boites;
    const double pointsParDixieme = 72.0 / 254.0;
    const double attendu = (largeurs[0] + largeurs[1]) / 2 * pointsParDixieme;
    EXPECT_NEAR(effectif - nom, attendu, largeurs[1] * pointsParDixieme / 4);
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

TEST_F(ImpListesRessources, ToutLesMatieresSansMatiereParDefaut) {
    test::ImprimantesEssai imprimantes;
    TTableStockage* t = UniteMatieres().Table();
    ASSERT_NE(t, nullptr);
    const uint32_t avant = StockageNombreRecords(t);
    ASSERT_TRUE(CreerMatiere("HISTOIRE", "HIST", 0, 0xFF, false));
    ASSERT_TRUE(CreerMatiere("ZOOLOGIE", "ZOOL", 0, 0xFF, false));
    ASSERT_TRUE(EcrireMetaMatiereMatiere(0));
    ASSERT_EQ(MatiereCourante().MetaMatiere, 0u) << "the fixture: ZOOLOGIE without a reference subject";
    const uint32_t sansDefaut = StockageNombreRecords(t) - 1;
    ASSERT_EQ(sansDefaut, avant + 1);
    const std::vector<uint32_t> tout = MatieresAImprimer(TRessourceImpression::Tout);
    EXPECT_EQ(tout.size(), sansDefaut);

    TFicheImpListeMatiere fiche;
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    EXPECT_NE(p->RadioTout->text().toStdString().find("(" + std::to_string(sansDefaut) + ")"), std::string::npos)
        << p->RadioTout->text().toStdString();
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/imp-liste-matiere-tout.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/imp-liste-matiere-tout", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(fiche.DernierPassage.Lignes, sansDefaut) << "rows past the list's end are not printed";
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_NE(texte.find("HISTOIRE"), std::string::npos) << texte;
    EXPECT_NE(texte.find("ZOOLOGIE"), std::string::npos) << texte;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// The two twins and the subjects list print the request they are given, no screen built: the
// selection in the list's order, the extraction as the rows given, whatever the screens show.
TEST_F(ImpListesRessources, LaDemandeSansLEcran) {
    test::ImprimantesEssai imprimantes;
    const uint32_t c5 = Classe("5C", 1), c3 = Classe("3A", 1), c4 = Classe("4B", 1);
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupesCreer("Allemand"));
    const uint32_t allemand = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(CreerMatiere("HISTOIRE", "HIST", 0, 0xFF, false));
    const uint32_t histoire = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerMatiere("ZOOLOGIE", "ZOOL", 0, 0xFF, false));
    const uint32_t zoologie = StockageNumeroRecordCourant(UniteMatieres().Table());
    ListeMatieresMontree matieres;
    matieres.Listee = true;
    matieres.Matieres = {zoologie, histoire};
    matieres.Liste.Selection = {2};
    // the panel's radio button clicked, the preview's text and its rows
    auto imprimer = [](auto& fiche, bool selection, const std::string& nom, uint32_t& lignes) {
        EXPECT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        // the twins in their list mode, whichever mode an earlier printout left them in
        if constexpr (requires { fiche.ComboBoxModeImpression; }) fiche.ComboBoxModeImpression->setCurrentIndex(0);
        QTest::mouseClick(selection ? p->RadioSelection : p->RadioExtraction, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        lignes = fiche.DernierPassage.Lignes;
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    };
    struct Cas {
        const char* quoi;
        std::function<std::string(uint32_t&)> imprimer;
        std::vector<const char*> imprimes;  // in the printed order
        std::vector<const char*> absents;
    };
    const Cas cas[] = {
        {"classes selected", [&](uint32_t& n) {
             TFicheImpListeClasse f(DemandeImpListeRessource{{c5, c3}, {c4, c3}, {}});
             return imprimer(f, true, "imp-demande-classes", n);
         }, {"5C", "3A"}, {"4B"}},
        {"classes of the list", [&](uint32_t& n) {
             TFicheImpListeClasse f(DemandeImpListeRessource{{c5, c3}, {c4, c3}, {}});
             return imprimer(f, false, "imp-demande-classes-liste", n);
         }, {"4B", "3A"}, {"5C"}},
        {"a group selected", [&](uint32_t& n) {
             TFicheImpListeGroupe f(DemandeImpListeRessource{{allemand}, {latin, allemand}, {}});
             return imprimer(f, true, "imp-demande-groupes", n);
         }, {"Allemand"}, {"Latin"}},
        {"the second subject of the list selected", [&](uint32_t& n) {
             TFicheImpListeMatiere f(matieres);
             return imprimer(f, true, "imp-demande-matieres", n);
         }, {"HISTOIRE"}, {"ZOOLOGIE"}},
        {"the subjects of the list", [&](uint32_t& n) {
             TFicheImpListeMatiere f(matieres);
             return imprimer(f, false, "imp-demande-matieres-liste", n);
         }, {"ZOOLOGIE", "HISTOIRE"}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        uint32_t n = 0;
        const std::string texte = c.imprimer(n);
        EXPECT_EQ(n, c.imprimes.size()) << texte;
        size_t apres = 0;
        for (const char* nom : c.imprimes) {
            const size_t ou = texte.find(nom, apres);
            EXPECT_NE(ou, std::string::npos) << nom << " in order\n" << texte;
            if (ou != std::string::npos) apres = ou;
        }
        for (const char* nom : c.absents) EXPECT_EQ(texte.find(nom), std::string::npos) << nom << "\n" << texte;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A black reference subject's swatch stays black in black and white; its "Bv" must stay white on it.
// The word's box is read from the PDF and its pixels from the page drawn at the same place.
TEST_F(ImpListesRessources, BvLisibleSurPastilleNoire) {
    test::ImprimantesEssai imprimantes;
    const uint32_t noire = CreerMetaMatiereNumero("NOIRE", "Reference noire", 0);
    ASSERT_NE(noire, 0u);
    ModifierCouleurDeMetaMatiere(noire, 0);
    ASSERT_TRUE(CreerMatiere("ASTRONOMIE", "ASTR", noire, 0xFF, false));
    ASSERT_TRUE(EcrireMetaMatiereMatiere(noire));

    TFicheImpListeMatiere fiche;
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    const std::vector<std::string> imprimees = fiche.Colonnes->ColonnesImprimees();
    ASSERT_NE(std::find(imprimees.begin(), imprimees.end(), "ColMatiereEquivalence"), imprimees.end())
        << "the fixture: the swatch's column printed";
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    constexpr int kDpi = 150;
    for (const bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc ? "black and white" : "colour");
        if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string nom = test::DossierArtefacts() + "/imp-liste-matiere-bv-" + (noirEtBlanc ? "nb" : "couleur");
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(nom + ".pdf"));
            EXPECT_TRUE(r.ExportPng(nom, kDpi));
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        const QString boites = QString::fromStdString(test::Poppler("pdftotext", {"-bbox", QString::fromStdString(nom + ".pdf"), "-"}));
        const QRegularExpressionMatch m =
            QRegularExpression(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Bv<)re").match(boites);
        ASSERT_TRUE(m.hasMatch()) << boites.toStdString();
        QString page = QString::fromStdString(nom + "-1.png");
        if (!QFile::exists(page)) page = QString::fromStdString(nom + "1.png");
        const QImage image(page);
        ASSERT_FALSE(image.isNull()) << page.toStdString();
        auto px = [&](int i) { return int(m.captured(i).toDouble() * kDpi / 72.0); };
        // the middle of the word's box, inside the swatch whatever the rows around it
        const int haut = px(2), bas = px(4), quart = (bas - haut) / 4;
        int blancs = 0, noirs = 0;
        for (int y = haut + quart; y <= bas - quart && y < image.height(); ++y)
            for (int x = px(1); x <= px(3) && x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() > 200) ++blancs;
                if (c.lightness() < 50) ++noirs;
            }
        EXPECT_GT(noirs, 0) << "the swatch is black";
        EXPECT_GT(blancs, 0) << "the letters are white on it";
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

} // namespace
} // namespace tvl
