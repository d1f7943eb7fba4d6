// The batch of documents per pupil on a small base: the document of each pupil-file page and the
// legend as tables; the slots of the offered documents for the supervisor and for an office user
// without the pupil-file right; a ticked document that is not offered never runs; an empty mask says
// there is nothing to print; without a printer one PDF for the run, read back page by page in the
// pupil-then-document order, the totals and the sanctions recap of three pupils too, the
// national-exam sheets of two final-year pupils with the screen's sheet given back; their settings
// buttons show their own forms embedded; a stop on the first pupil leaves no file; a PDF that cannot
// be written leaves none either.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/Ecran.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "controls/EtatEcransImpression.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "printouts/documents/EcnImpDocumentsEleve.h"
#include "printouts/results/EcnImpFicheBrevet2008.h"
#include "schoollife/discipline/ImpRecapPunitionSanction.h"
#include "schoollife/pupil/ImpEleveAbsenceRetardCumul.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "controls/EtatFenetre.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {
namespace {
namespace documents_eleve {

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

TEST(DocumentsEleve, DocumentDeChaquePage) {
    struct Cas {
        int page;
        uint8_t absences;
        uint16_t document;
    };
    const Cas cas[] = {
        {0, 0, kDocFiche}, {1, 0, kDocFiche}, {2, 0, kDocFiche}, {3, 0, 0}, {4, 0, kDocReleve}, {5, 0, kDocBulletin},
        {6, 0, kDocSuiviPluriannuel}, {7, 0, kDocBrevet}, {8, 0, kDocOrientation}, {9, 0, kDocVieScolaire},
        {10, 0, 0}, {10, 1, kDocRecapitulatifAbsence}, {10, 2, kDocSuiviAbsence}, {10, 3, kDocCumulAbsence}, {10, 4, 0},
        {11, 0, kDocSanction}, {12, 0, 0}, {-1, 0, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(DocumentDeLaPage(c.page, c.absences), c.document) << "page " << c.page << ", absences " << int(c.absences);
}

TEST(DocumentsEleve, Legende) {
    const std::string debut = "(*) : " + TraduireCle("EcnImpDocumentsEleveConcernentPeriode");
    struct Cas {
        const char* quoi;
        bool anneeComplete;
        std::string nom, attendu;
    };
    const Cas cas[] = {
        {"a period", false, "Trimestre 2", debut + " : Trimestre 2"},
        {"the whole year, no period", true, "", debut + " : " + TraduireCle("EcnPeriodeAnneeComplete")},
        {"no period name", false, "", debut},
    };
    for (const Cas& c : cas) EXPECT_EQ(LegendeDocumentsEleve(c.anneeComplete, c.nom), c.attendu) << c.quoi;
}

// The wait windows shown, each the program's own.
int FenetresAttente = 0;
void CompterFenetreAttente(const std::string& texte, const std::function<void()>& travail, bool jauge, bool interrompre) {
    ++FenetresAttente;
    ProcExecuterAvecFenetrePatienter = nullptr;
    struct Remettre {
        ~Remettre() { ProcExecuterAvecFenetrePatienter = CompterFenetreAttente; }
    } remettre;
    ExecuterAvecFenetrePatienter(texte, travail, jauge, interrompre);
}

// the office user: his group lacks the pupil-file right
constexpr ::essai::CompteEssai kBureau{"BUR", "BUREAU"};

class ImpDocumentsEleve : public ::testing::Test {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::GardeCrochet<TProcFenetrePatienter> patience_{ProcExecuterAvecFenetrePatienter};
    ::essai::GardeCrochet<SelectionPeriode> periode_{AffichagePeriodes.Selection};
    ::essai::DroitsDuProgramme droits_;
    ::essai::ConnexionEssai connexion_{{{kBureau, "Bureau", ngModification, ::essai::SansDroits({Droit::SBAccesFicheEleve})}}};
    std::vector<std::string> messages;
    std::vector<uint32_t> eleves;
    uint32_t objet = 0, classe6A = 0;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            // the wait window's question is answered yes, every other box OK
            return int(t == TraduireCle("PatieImpVraimentInterrompre") ? vcl::mrYes : vcl::mrOk);
        };
        FenetresAttente = 0;
        ProcExecuterAvecFenetrePatienter = CompterFenetreAttente;
        ::essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 9, 1);
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        classe6A = classe;
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter("BAGARRE");
        ASSERT_TRUE(ObjetDossierCreer(o));
        objet = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
        for (int i = 0; i < 30; ++i) {
            const std::string nom = "ELEVE" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
            ASSERT_TRUE(CreerEleve(nom, "Prenom", classe, EncoderDate(2014, 1, 1 + i)));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        ObtenirProprietesImpression().ObtenirProprietes("impDocumentsEleve")->Vider();
    }
    void TearDown() override { FermerBase(); }

    // The form as the pupils view opens it, with these pupils selected.
    std::function<DemandeFicheEleve()> Selection(std::vector<uint32_t> v) {
        return [v] {
            DemandeFicheEleve d;
            d.Selection = v;
            return d;
        };
    }
    static void Cocher(TFicheImpDocumentsEleve& f, uint16_t masque) {
        for (size_t i = 0; i < kNombreDocumentsEleve; ++i) {
            QCheckBox* c = f.CheckBox[i];
            if (c->isVisible() && c->isChecked() != bool(masque & DocumentsEleve()[i].Bit))
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
        }
    }
    // The run's PDF: the file chosen in the save box when it shows.
    static std::string Pdf(const std::string& nom) {
        const std::string chemin = test::DossierArtefacts() + "/" + nom + ".pdf";
        QFile::remove(QString::fromStdString(chemin));
        return chemin;
    }
};

// The slots: the sheet always in slot 0, the others by the number of visible documents up to them;
// the national-exam sheet never shown without a class of "3EME". Without the pupil-file right the sheet's slot stays empty and the transcript takes slot 1.
TEST_F(ImpDocumentsEleve, EmplacementsDesDocumentsOfferts) {
    struct Cas {
        const char* qui;
        ::essai::CompteEssai compte;
        std::vector<std::pair<uint16_t, int>> emplacements;
    };
    const Cas cas[] = {
        {"supervisor", ::essai::kSuperviseur,
         {{kDocFiche, 0}, {kDocReleve, 1}, {kDocBulletin, 2}, {kDocSuiviPluriannuel, 3}, {kDocBrevet, -1}, {kDocOrientation, 4},
          {kDocVieScolaire, 5}, {kDocRecapitulatifAbsence, 6}, {kDocSuiviAbsence, 7}, {kDocCumulAbsence, 8}, {kDocSanction, 9}}},
        {"office user without the pupil file", kBureau,
         {{kDocFiche, -1}, {kDocReleve, 1}, {kDocBulletin, 2}, {kDocSuiviPluriannuel, 3}, {kDocOrientation, 4}, {kDocVieScolaire, 5},
          {kDocRecapitulatifAbsence, 6}, {kDocSuiviAbsence, 7}, {kDocCumulAbsence, 8}, {kDocSanction, 9}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.qui);
        ASSERT_TRUE(connexion_.Connecter(c.compte));
        TFicheImpDocumentsEleve f(nullptr, Selection(eleves));
        f.show();
        for (const auto& [bit, emplacement] : c.emplacements) {
            const int rang = RangDocumentEleve(bit);
            EXPECT_EQ(f.Emplacement(size_t(rang)), emplacement) << DocumentsEleve()[size_t(rang)].Mot;
            EXPECT_EQ(f.CheckBox[size_t(rang)]->isVisible(), emplacement >= 0) << DocumentsEleve()[size_t(rang)].Mot;
            if (emplacement >= 0) {
                EXPECT_EQ(f.CheckBox[size_t(rang)]->pos(), QPoint(10 + 230 * (emplacement / 4), 20 + 25 * (emplacement % 4)));
            }
        }
        test::SauverImage(&f, std::string("documents-eleve-") + (c.compte.Login == std::string("SPR") ? "superviseur" : "bureau"));
        f.Close();
    }
}

// The period choice covering the whole year: the report card is not offered, and the legend names
// the whole year; with a standard period the card is back and marked " (*)".
TEST_F(ImpDocumentsEleve, AnneeCompleteSansBulletin) {
    const int bulletin = RangDocumentEleve(kDocBulletin);
    struct Cas {
        uint8_t genre;
        bool offert;
        std::string legende;
    };
    const std::string annee = Utf8(TraduireCle("EcnPeriodeAnneeComplete"));
    for (const Cas& c : {Cas{1, false, annee}, Cas{0, true, ""}}) {
        AffichagePeriodes.Selection.Genre = c.genre;
        TFicheImpDocumentsEleve f(nullptr, Selection(eleves));
        f.show();
        EXPECT_EQ(f.Offert(size_t(bulletin)), c.offert) << int(c.genre);
        const std::string legende = f.LabelLegende->text().toStdString();
        EXPECT_EQ(legende.find(c.legende.empty() ? "\x01" : c.legende) != std::string::npos, !c.legende.empty()) << legende;
        if (c.offert) {
            EXPECT_TRUE(f.Label[size_t(bulletin)]->text().endsWith(" (*)"));
        }
        f.Close();
    }
}

// A saved mask without a bit: the run still starts, produces nothing and says so; the form stays.
TEST_F(ImpDocumentsEleve, MasqueVideRienAImprimer) {
    const uint8_t vide[2] = {0, 0};
    ObtenirProprietesImpression().ObtenirProprietes("impDocumentsEleve")->AjouterEnregistrement("DocumentsCoches", vide, 2);
    TFicheImpDocumentsEleve f(nullptr, Selection(eleves));
    f.show();
    EXPECT_EQ(f.Masque, 0);
    for (QCheckBox* c : f.CheckBox) EXPECT_FALSE(c->isChecked());
    ASSERT_TRUE(f.ButtonImprimerDocCoche->isEnabled());
    QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("VclQrReportAucuneDonneeAImprimer"));
    EXPECT_TRUE(f.isVisible());
    // a click that clears the last bit greys the button, one that sets a bit lights it
    Cocher(f, kDocFiche);
    EXPECT_TRUE(f.ButtonImprimerDocCoche->isEnabled());
    Cocher(f, 0);
    EXPECT_FALSE(f.ButtonImprimerDocCoche->isEnabled());
    f.Close();
}

// Ticked documents that are not offered (a default or saved bit) never run: with the sheet and the
// national-exam sheet (no class of "3EME") ticked, only the sheet runs, and alone, without a wait window,
// for the three selected pupils in one PDF, one page each.
TEST_F(ImpDocumentsEleve, UnSeulDocumentOffertSansFenetreDAttente) {
    test::ImprimantesEssai imprimantes({}, "");
    const uint16_t masque = kDocFiche | kDocBrevet;
    const uint8_t octets[2] = {uint8_t(masque), uint8_t(masque >> 8)};
    ObtenirProprietesImpression().ObtenirProprietes("impDocumentsEleve")->AjouterEnregistrement("DocumentsCoches", octets, 2);
    TFicheImpDocumentsEleve f(nullptr, Selection({eleves[2], eleves[0], eleves[1]}));
    f.show();
    EXPECT_EQ(f.Masque, masque);
    ASSERT_EQ(f.DocumentsDuPassage(), std::vector<size_t>{0});
    const std::string pdf = Pdf("documents-eleve-un-document");
    int boites = 0;
    {
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) {
            ++boites;
            test::ChoisirFichier(d, QString::fromStdString(pdf));
        });
        QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
    }
    EXPECT_EQ(boites, 1);
    EXPECT_EQ(FenetresAttente, 0) << "one document: no wait window";
    EXPECT_EQ(f.Compteur, 1);
    EXPECT_FALSE(f.isVisible()) << "printed: the form closes";
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), 3u);
    const char* noms[] = {"ELEVE03", "ELEVE01", "ELEVE02"};
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(pages[i].find(noms[i]), std::string::npos) << "the selection's order\n" << pages[i];
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf + ".partiel")));
}

// The guidance document: each selected pupil's complete sheet on a page of his own, in the
// selection's order, one run for the set, in one PDF, with the signatory its options saved (the
// batch runs it silent).
TEST_F(ImpDocumentsEleve, OrientationDeChaqueEleve) {
    test::ImprimantesEssai imprimantes({}, "");
    const uint8_t octets[2] = {uint8_t(kDocOrientation), 0};
    ObtenirProprietesImpression().ObtenirProprietes("impDocumentsEleve")->AjouterEnregistrement("DocumentsCoches", octets, 2);
    TProprietes* options = ObtenirProprietesImpression().ObtenirProprietes("impOrientationSaisieOrientation");
    TValeur v;
    ConstruireValeurChaine("Le principal adjoint", v);
    options->Ajouter("TextEditSignataire", v);
    TFicheImpDocumentsEleve f(nullptr, Selection({eleves[1], eleves[0]}));
    f.show();
    ASSERT_EQ(f.DocumentsDuPassage(), std::vector<size_t>{size_t(RangDocumentEleve(kDocOrientation))});
    const std::string pdf = Pdf("documents-eleve-orientation");
    {
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
        QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
    }
    options->Vider();
    EXPECT_EQ(f.Compteur, 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), 2u);
    const std::string titre = Utf8(TraduireCle("EcnImpOrientationSaisieOrientationOrientationDe"));
    const char* noms[] = {"ELEVE02", "ELEVE01"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(pages[i].find(titre + " " + noms[i]), std::string::npos) << "the selection's order\n" << pages[i];
        EXPECT_NE(pages[i].find("Le principal adjoint"), std::string::npos) << "the saved signatory\n" << pages[i];
    }
}

// Three documents for 30 pupils without a printer: one file asked, one PDF written, pupil after
// pupil, each pupil's sheet, his school-life file when he has one (every third pupil), then his
// absence recap.
TEST_F(ImpDocumentsEleve, TroisDocumentsPourTrenteElevesDansUnPdf) {
    test::ImprimantesEssai imprimantes({}, "");
    for (size_t e = 0; e < 30; e += 3) {
        Dossier d;
        DossierVider(d);
        d.Eleve = eleves[e];
        d.Objet = objet;
        d.Date = EncoderDate(2026, 10, 1);
        ASSERT_TRUE(DossierCreer(d));
    }
    TFicheImpDocumentsEleve f(nullptr, Selection(eleves));
    f.show();
    Cocher(f, kDocFiche | kDocVieScolaire | kDocRecapitulatifAbsence);
    ASSERT_EQ(f.DocumentsDuPassage().size(), 3u);
    const std::string pdf = Pdf("documents-eleve-trente");
    int boites = 0;
    {
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) {
            ++boites;
            test::ChoisirFichier(d, QString::fromStdString(pdf));
        });
        QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
    }
    EXPECT_EQ(boites, 1);
    EXPECT_EQ(FenetresAttente, 1);
    EXPECT_EQ(f.Compteur, 70) << "30 sheets, 10 school-life files, 30 recaps";
    EXPECT_FALSE(f.isVisible()) << "printed: the form closes";
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_GE(pages.size(), 30u);
    // each page names one pupil, in the selection's order, never back; each pupil's pages are his
    // sheet (F), his file (V) and his recap (R), in that order
    const std::string fiche = Utf8(TraduireCle("EcnImpRessourceClasseIdentIdentite"));
    std::vector<std::string> suites(30);
    size_t eleve = 0;
    for (const std::string& page : pages) {
        size_t trouve = 30;
        for (size_t e = 0; e < 30; ++e) {
            const std::string nom = "ELEVE" + std::string(e < 9 ? "0" : "") + std::to_string(e + 1);
            if (page.find(nom) != std::string::npos) trouve = e;
        }
        ASSERT_LT(trouve, 30u) << page;
        ASSERT_GE(trouve, eleve) << "pupil after pupil\n" << page;
        eleve = trouve;
        const char genre = page.find("BAGARRE") != std::string::npos ? 'V' : page.find(fiche) != std::string::npos ? 'F' : 'R';
        if (suites[trouve].empty() || suites[trouve].back() != genre) suites[trouve] += genre;
    }
    for (size_t e = 0; e < 30; ++e) EXPECT_EQ(suites[e], e % 3 == 0 ? "FVR" : "FR") << "pupil " << e + 1;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf + ".partiel")));
}

// The national-exam sheet follows the choice as the pupil file's national-exam tab does: offered for
// a final-year class chosen in the classes view or for its pupil chosen in the pupils view, not for
// a class of another level nor its pupil; with nothing chosen, the level alone decides.
TEST_F(ImpDocumentsEleve, FicheBrevetSelonLesClassesChoisies) {
    if (!NiveauTrouverParLibelle("3EME")) {
        ASSERT_TRUE(NiveauxCreer("3EME", true));
    }
    ASSERT_TRUE(NiveauTrouverParLibelle("3EME"));
    const uint32_t troisieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
    ASSERT_TRUE(CreerClasse("3C"));
    const uint32_t classe3C = StockageNumeroRecordCourant(UniteClasses().Table());
    ModifierNiveauClasse(troisieme);
    ASSERT_TRUE(ClasseEstDeNiveauBrevet(classe3C));
    ASSERT_FALSE(ClasseEstDeNiveauBrevet(classe6A));
    ASSERT_TRUE(CreerEleve("CARON", "Luc", classe3C, EncoderDate(2011, 3, 1)));
    const uint32_t eleve3C = StockageNumeroRecordCourant(UniteEleves().Table());
    const int vueAvant = SelectionRessources.Genre;
    const std::vector<uint32_t> classesAvant = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    const std::vector<uint32_t> elevesAvant = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    struct Remettre {
        int vue;
        std::vector<uint32_t> classes, eleves;
        ~Remettre() {
            SelectionRessources.Genre = vue;
            SelectionRessources[kVueRessourceClasses].Definir(classes);
            SelectionRessources[kVueRessourceEleves].Definir(eleves);
        }
    } remettre{vueAvant, classesAvant, elevesAvant};
    struct Cas {
        const char* quoi;
        int vue;
        std::vector<uint32_t> classes, eleves;
        bool offert;
    };
    const Cas cas[] = {
        {"the final-year class chosen", kVueRessourceClasses, {classe3C}, {}, true},
        {"another level's class", kVueRessourceClasses, {classe6A}, {}, false},
        {"both classes", kVueRessourceClasses, {classe6A, classe3C}, {}, true},
        {"the final-year pupil", kVueRessourceEleves, {}, {eleve3C}, true},
        {"a pupil of 6A", kVueRessourceEleves, {}, {eleves[0]}, false},
        {"nothing chosen", kVueRessourceClasses, {}, {}, true},
    };
    const size_t rang = size_t(RangDocumentEleve(kDocBrevet));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SelectionRessources.Genre = c.vue;
        SelectionRessources[kVueRessourceClasses].Definir(c.classes);
        SelectionRessources[kVueRessourceEleves].Definir(c.eleves);
        TFicheImpDocumentsEleve f(nullptr, Selection(c.eleves.empty() ? eleves : c.eleves));
        f.show();
        EXPECT_EQ(f.Offert(rang), c.offert);
        EXPECT_EQ(f.CheckBox[rang]->isVisible(), c.offert);
        f.Close();
    }
}

// Two final-year pupils with the national-exam sheet ticked, alone (the sheet's printout goes
// through the selection itself) and with the identity sheet (pupil after pupil): one PDF each run,
// each pupil's school sheet followed by his B2i annex (the language annex unticked in the sheet's
// embedded settings), each on a page of its own; the sheet the screen showed is its own pupil's
// again after each run.
TEST_F(ImpDocumentsEleve, FicheBrevetDeDeuxElevesDeTroisiemeDansUnPdf) {
    test::ImprimantesEssai imprimantes({}, "");
    if (!NiveauTrouverParLibelle("3EME")) {
        ASSERT_TRUE(NiveauxCreer("3EME", true));
    }
    ASSERT_TRUE(NiveauTrouverParLibelle("3EME"));
    const uint32_t troisieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ModifierNiveauClasse(troisieme);
    ASSERT_TRUE(ClasseEstDeNiveauBrevet(classe));
    ASSERT_TRUE(CreerExamenScolaire("BREVET", "COL", "Brevet des colleges", ""));
    const uint32_t examen = StockageNumeroRecordCourant(UniteExamensScolaires().Table());
    ASSERT_TRUE(MetaMatieresCreer("FRANCAIS", "FRANCAIS", 1));
    const uint32_t meta = StockageNumeroRecordCourant(UniteMetaMatieres().Table());
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(meta, examen, 1, "101", TNote(256), false, false));
    ASSERT_TRUE(CreerMatiere("FRANCAIS", "101", meta, 0, false));
    const uint32_t francais = StockageNumeroRecordCourant(UniteMatieres().Table());
    std::vector<uint32_t> troisiemes;
    for (const char* nom : {"ARNAUD", "BLANC"}) {
        ASSERT_TRUE(CreerEleve(nom, "Eva", classe, EncoderDate(2011, 5, 1)));
        const uint32_t e = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen));
        ASSERT_TRUE(CreerInfosBrevetEleve(e, francais));
        troisiemes.push_back(e);
    }
    // the screen shows BLANC's sheet
    TypeFicheBrevet ecran;
    // the sheet's options, as this test leaves them, not kept for the next test
    ObtenirProprietesImpression().ObtenirProprietes("impResultatBrevet")->Vider();
    struct Rendre {
        ~Rendre() {
            FicheBrevetLibererTable();
            FicheBrevetCourante = nullptr;
            ObtenirProprietesImpression().ObtenirProprietes("impResultatBrevet")->Vider();
        }
    } rendre;
    FicheBrevetCourante = &ecran;
    ConstruireFicheBrevet(classe, troisiemes[1], false);
    ASSERT_EQ(ecran.Eleve, troisiemes[1]);
    const std::string titreFiche = Utf8(TraduireCle("EcnImpFicheBrevet2008TitreFiche"));
    const std::string titreLV = Utf8(TraduireCle("EcnImpFicheBrevet2008TitreLV"));
    const std::string titreB2i = Utf8(TraduireCle("EcnImpFicheBrevet2008TitreB2i"));
    const std::string identite = Utf8(TraduireCle("EcnImpRessourceClasseIdentIdentite"));
    struct Cas {
        const char* quoi;
        uint16_t masque;
        int32_t compteur;
        const char* suite;
    };
    const Cas cas[] = {
        {"the national-exam sheet alone", kDocBrevet, 1, "SB"},
        {"the identity sheet and the national-exam sheet", uint16_t(kDocFiche | kDocBrevet), 4, "FSB"},
    };
    // its settings, embedded: the school sheet's options without the document chooser; the
    // language annex unticked there is kept for the silent runs
    {
        TFicheImpDocumentsEleve f(nullptr, Selection(troisiemes));
        f.show();
        const size_t rang = size_t(RangDocumentEleve(kDocBrevet));
        int vus = 0;
        {
            test::Repondeur<vcl::TForm> r([&](vcl::TForm* w) {
                auto* b = dynamic_cast<TFicheImpResultatFicheBrevet*>(w);
                if (!b) return;
                ++vus;
                EXPECT_FALSE(b->ComboChoix->isVisible());
                EXPECT_TRUE(b->CBLV->isChecked());
                QTest::mouseClick(b->CBLV, Qt::LeftButton, {}, QPoint(4, b->CBLV->height() / 2));
                EXPECT_FALSE(b->CBLV->isChecked());
                test::SauverImage(b, "documents-eleve-brevet-reglages-superviseur");
                w->SetModalResult(vcl::mrCancel);
            });
            QTest::mouseClick(f.Button[rang], Qt::LeftButton);
        }
        EXPECT_EQ(vus, 1);
        EXPECT_EQ(f.Compteur, 0);
        f.Close();
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        TFicheImpDocumentsEleve f(nullptr, Selection(troisiemes));
        f.show();
        const int rang = RangDocumentEleve(kDocBrevet);
        ASSERT_TRUE(f.Offert(size_t(rang))) << "a 3EME class: the sheet is offered to the supervisor";
        ASSERT_TRUE(f.CheckBox[size_t(rang)]->isVisible());
        Cocher(f, c.masque);
        test::SauverImage(&f, std::string("documents-eleve-brevet-superviseur-") + std::to_string(c.masque));
        const std::string pdf = Pdf(std::string("documents-eleve-brevet-") + std::to_string(c.masque));
        {
            test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
            QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
        }
        EXPECT_EQ(f.Compteur, c.compteur);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(FicheBrevetCourante, &ecran);
        EXPECT_EQ(ecran.Eleve, troisiemes[1]) << "the screen's sheet is its own pupil's again";
        const std::vector<std::string> pages =
            ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
        // each page's kind, under the pupil it names (a page that names none follows the last one)
        std::vector<std::string> suites(2);
        size_t eleve = 0;
        for (const std::string& page : pages) {
            if (page.find("ARNAUD") != std::string::npos) eleve = 0;
            if (page.find("BLANC") != std::string::npos) eleve = 1;
            const char genre = page.find(titreFiche) != std::string::npos ? 'S'
                               : page.find(titreLV) != std::string::npos  ? 'L'
                               : page.find(titreB2i) != std::string::npos ? 'B'
                               : page.find(identite) != std::string::npos ? 'F'
                                                                          : '?';
            suites[eleve] += genre;
            if (genre != 'F') {
                EXPECT_EQ(page.find("Page :"), std::string::npos) << "a sheet fills its page, no page number\n" << page;
            }
        }
        EXPECT_EQ(suites[0], c.suite) << "ARNAUD";
        EXPECT_EQ(suites[1], c.suite) << "BLANC";
    }
}

// The totals and the sanctions recap for three pupils without a printer: one PDF, pupil after pupil
// in the selection's order, each his totals then his recap, each document on pages of its own.
TEST_F(ImpDocumentsEleve, CumulEtSanctionsPourTroisElevesDansUnPdf) {
    test::ImprimantesEssai imprimantes({}, "");
    const std::vector<uint32_t> choisis = {eleves[7], eleves[2], eleves[5]};
    TFicheImpDocumentsEleve f(nullptr, Selection(choisis));
    f.show();
    Cocher(f, kDocCumulAbsence | kDocSanction);
    ASSERT_EQ(f.DocumentsDuPassage(), (std::vector<size_t>{size_t(RangDocumentEleve(kDocCumulAbsence)), size_t(RangDocumentEleve(kDocSanction))}));
    const std::string pdf = Pdf("documents-eleve-cumul-sanctions");
    {
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
        QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
    }
    EXPECT_EQ(FenetresAttente, 1);
    EXPECT_EQ(f.Compteur, 6) << "two documents for each of three pupils";
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    // the totals' column title, the recap's empty section (no pupil here has an item)
    const std::string cumul = Utf8(TraduireCle("EcnAffAbsenceVSAbsences"));
    const std::string aucune = Utf8(TraduireCle("EcnImpRecapPunitionSanctionAucunePunition"));
    // one letter a page: the pupil's rank in the selection, C the totals, S the recap
    std::string suite;
    for (const std::string& page : pages) {
        std::string qui;
        const char* noms[] = {"ELEVE08", "ELEVE03", "ELEVE06"};
        for (size_t i = 0; i < 3; ++i)
            if (page.find(noms[i]) != std::string::npos) qui += char('1' + i);
        const bool c = page.find(cumul) != std::string::npos, r = page.find(aucune) != std::string::npos;
        ASSERT_EQ(qui.size(), 1u) << page;
        ASSERT_NE(c, r) << page;
        const std::string mot = qui + (c ? "C" : "S");
        if (suite.size() < 2 || suite.substr(suite.size() - 2) != mot) suite += mot;
    }
    EXPECT_EQ(suite, "1C1S2C2S3C3S");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf + ".partiel")));
}

// The settings button of the totals and of the sanctions recap: that document's own form shown
// modally, its options only (the embedded mode), nothing printed, the button released.
TEST_F(ImpDocumentsEleve, ReglagesDuCumulEtDuRecapitulatif) {
    TFicheImpDocumentsEleve f(nullptr, Selection({eleves[0]}));
    f.show();
    struct Cas {
        uint16_t bit;
        const char* attendu;
    };
    for (const Cas& c : {Cas{kDocCumulAbsence, "C1"}, Cas{kDocSanction, "S1"}}) {
        const size_t rang = size_t(RangDocumentEleve(c.bit));
        SCOPED_TRACE(DocumentsEleve()[rang].Mot);
        std::string vus;
        {
            test::Repondeur<vcl::TForm> r([&](vcl::TForm* w) {
                if (w == &f) return;
                if (auto* x = dynamic_cast<TFicheImpEleveAbsenceRetardCumul*>(w)) vus += "C" + std::to_string(x->Mode());
                else if (auto* y = dynamic_cast<TFicheImpRecapPunitionSanction*>(w)) vus += "S" + std::to_string(y->Mode());
                else vus += "?";
                w->SetModalResult(vcl::mrCancel);
            });
            QTest::mouseClick(f.Button[rang], Qt::LeftButton);
        }
        EXPECT_EQ(vus, c.attendu);
        EXPECT_FALSE(f.Button[rang]->isDown());
        EXPECT_EQ(f.Compteur, 0);
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
    f.Close();
}

// "Interrompre" clicked and confirmed while the first pupil's documents go: the run ends at once,
// no file is left, the form stays open and no box is shown.
TEST_F(ImpDocumentsEleve, ArretAuPremierEleve) {
    test::ImprimantesEssai imprimantes({}, "");
    TFicheImpDocumentsEleve f(nullptr, Selection(eleves));
    f.show();
    Cocher(f, kDocFiche | kDocRecapitulatifAbsence);
    const std::string pdf = Pdf("documents-eleve-arret");
    bool clique = false;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (clique || !PatienterImp || !PatienterImp->isVisible()) return;
        clique = true;
        test::SauverImage(PatienterImp, "documents-eleve-arret-attente-superviseur");
        QTest::mouseClick(PatienterImp->Interrompre, Qt::LeftButton, {}, PatienterImp->Interrompre->rect().center());
    });
    guetteur.start(0);
    {
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
        QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
    }
    guetteur.stop();
    EXPECT_TRUE(clique);
    EXPECT_TRUE(f.Interrompu());
    EXPECT_LE(f.Compteur, 2) << "stopped within the first pupil";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf + ".partiel")));
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(messages.size(), 1u) << "the wait window's question only";
    f.Close();
}

// A PDF that cannot be written (its folder does not exist): the message names the file, nothing is
// printed, no file is left, the form stays open.
TEST_F(ImpDocumentsEleve, PdfNonEcrit) {
    test::ImprimantesEssai imprimantes({}, "");
    TFicheImpDocumentsEleve f(nullptr, Selection({eleves[0]}));
    f.show();
    Cocher(f, kDocFiche | kDocRecapitulatifAbsence);
    const std::string pdf = test::DossierArtefacts() + "/pas-de-dossier-documents-eleve/lot.pdf";
    {
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
        QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(pdf), std::string::npos) << messages[0];
    EXPECT_EQ(f.Compteur, 0);
    EXPECT_FALSE(QDir(QString::fromStdString(test::DossierArtefacts() + "/pas-de-dossier-documents-eleve")).exists());
    EXPECT_TRUE(f.isVisible());
    f.Close();
}

// "Imprimer le document courant" by the pupil file's page: on the identity page the sheet of the
// selected pupil goes to the run's PDF and the form closes, on the guidance page his guidance sheet;
// on the timetable page, or the absences
// page before its view was shown, nothing runs and the box says so, the form open.
TEST_F(ImpDocumentsEleve, DocumentCourantSelonLaPage) {
    test::ImprimantesEssai imprimantes({}, "");
    ::essai::GardeCrochet<int> onglet{OngletFichesEleveCourant};
    struct Cas {
        const char* quoi;
        int page;
        int affichageAbsences;
        bool produit;
    };
    const Cas cas[] = {
        {"identity page: the sheet", 0, 0, true},
        {"timetable page: nothing", 3, 0, false},
        {"absences page, its view never shown: nothing", 10, 0, false},
        {"absences page showing the recap", 10, 1, true},
        {"absences page showing the totals", 10, 3, true},
        {"discipline page: the sanctions recap", 11, 0, true},
        {"guidance page: the guidance sheet", 8, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        messages.clear();
        // the pupil file's last page, and the absences view's display as the screens publish it
        OngletFichesEleveCourant = c.page;
        InscrireLecteurEtatEcrans("essai-documents", [&c](EtatEcransImpression& e) { e.AffichageAbsencesVS = c.affichageAbsences; });
        TFicheImpDocumentsEleve f(nullptr, Selection({eleves[4]}));
        f.show();
        const std::string pdf = Pdf(std::string("documents-eleve-courant-") + std::to_string(c.page) + "-" + std::to_string(c.affichageAbsences));
        {
            test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
            QTest::mouseClick(f.ButtonImprimerDocCourant, Qt::LeftButton);
        }
        DesinscrireLecteurEtatEcrans("essai-documents");
        EXPECT_EQ(f.Compteur, c.produit ? 1 : 0);
        EXPECT_EQ(QFile::exists(QString::fromStdString(pdf)), c.produit);
        EXPECT_EQ(f.isVisible(), !c.produit);
        if (c.produit) {
            EXPECT_TRUE(messages.empty()) << messages.front();
            EXPECT_NE(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}).find("ELEVE05"), std::string::npos);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle("VclQrReportAucuneDonneeAImprimer"));
            f.Close();
        }
    }
}

} // namespace documents_eleve
} // namespace
} // namespace tvl
