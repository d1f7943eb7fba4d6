// The internship masters as a user uses them: the list filtered by the trainees' class (all, one class,
// none), a master created on the creation row with the keyboard, empty first names and a duplicate
// refused, login and password refused then accepted (by the table), the address erased which removes the
// e-mail mark; the page of the pupils followed, or the "pas affecté" text, and the pupils of the
// guardians chosen in the guardians view; the pointer over a pupil; the list's font by the window's size;
// the base checked afterwards, the pictures in build/test-artifacts.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include "dialogs/Attente.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QLayout>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "controls/VclBtns.h"
#include "controls/VclSelec.h"
#include "dialogs/ListeMaitresDeStage.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "controls/Ressources.h"
#include "tables/EssaiTables.h"
#include "RepondeurSaisie.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

class MaitresDeStage : public ::testing::Test {
public:
    // the shell's links put back as the modules set them
    essai::GardeCrochet<CoquillePourEcrans> gardeCoquille{CoquilleEcrans};
    essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // the supervisor: the login and password columns are offered only to an administrator
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    vcl::TForm fenetre;
    QWidget* hoteListe = nullptr;
    QWidget* hoteDonnees = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    uint32_t classeA = 0, classeB = 0, dupont = 0, leger = 0, sansEleve = 0;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        disposition.ClasseLargeur = 10;
        DispositionFenetrePrincipale = &disposition;
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2025, 9, 1);
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        ASSERT_TRUE(CreerClasse("3A"));
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("3B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        auto maitre = [](const char* nom, const char* prenoms) {
            EXPECT_TRUE(CreerMaitreDeStage(nom, prenoms));
            return StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        };
        dupont = maitre("DUPONT", "Marc");
        leger = maitre("LEGER", "Anne");
        sansEleve = maitre("VIDAL", "Luc");
        // Dupont follows a pupil of each class; Léger a pupil of 3B
        struct {
            const char* nom;
            uint32_t classe, maitre;
        } eleves[] = {{"MARTIN", classeA, dupont}, {"BERNARD", classeB, dupont}, {"PETIT", classeB, leger}};
        for (const auto& e : eleves) {
            ASSERT_TRUE(CreerEleve(e.nom, "Eva", e.classe, EncoderDate(2011, 4, 2)));
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::MaitreDeStage, e.maitre));
        }
        MaitresDeStageToutExtraire();
        ClassesExtraireSelection();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        TraduireLibellesColonnes();
        AppliquerDisponibiliteColonnes();
        // a new base's columns: a test that took one off does not take it off for the next ones
        InitialiserColonnesEcransParDefaut();
        OngletCourant = 1;
        CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t a) {
            VueRessourceCourante = vue;
            RegistreCoquille().VueRessource(vue).Activer(h, a);
            RegistreCoquille().VueRessource(vue).Actualiser(0);
        };
        fenetre.SetBounds(0, 0, 1300, 420);
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        hoteListe = new QWidget(&fenetre);
        hoteDonnees = new QWidget(&fenetre);
        l->addWidget(hoteListe, 4);
        l->addWidget(hoteDonnees, 1);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        SelectionnerVueRessource(kVueRessourceMaitresStage, hoteListe, 0);
        ActiverDonneeMaitreDeStage(hoteDonnees);
        QApplication::processEvents();
    }
    void TearDown() override {
        SousVueDonneeEleveCourante = 0;
        DesactiverDonneeMaitreDeStage();
        if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        LibererFichesOuvertes();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        ReinitialiserFenetreEcrans();
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
    }
    static TFicheListeMaitreDeStage* F() { return FicheListeMaitresDeStage(); }
    static std::vector<uint32_t> Maitres() {
        std::vector<uint32_t> r;
        for (const auto& l : F()->Lignes) r.push_back(l.Maitre);
        std::sort(r.begin(), r.end());
        return r;
    }
    static void Filtrer(int entree) {
        F()->CBClasses->setCurrentIndex(entree);
        emit F()->CBClasses->activated(entree);
        QApplication::processEvents();
    }
    static QPoint Centre(const std::string& colonne, int row) {
        auto* l = F()->ListeMaitreDeStage;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static int LigneDe(uint32_t maitre) { return F()->LigneDe(maitre) - 1 + F()->ListeMaitreDeStage->Liste->FixedRows(); }
    static void Editer(const std::string& colonne, int row, std::deque<std::string> textes, Qt::Key valider = Qt::Key_Return) {
        test::RepondeurSaisie r(std::move(textes), valider);
        auto* client = F()->ListeMaitreDeStage->Liste->Client();
        QTest::mouseClick(client, Qt::LeftButton, {}, Centre(colonne, row));
        QTest::mouseDClick(client, Qt::LeftButton, {}, Centre(colonne, row));
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        QApplication::processEvents();
    }
    static void Cliquer(uint32_t maitre) {
        QTest::mouseClick(F()->ListeMaitreDeStage->Liste->Client(), Qt::LeftButton, {}, Centre("ColMaitreDeStageNom", LigneDe(maitre)));
        QApplication::processEvents();
    }
};

TEST_F(MaitresDeStage, FiltreParClasseEtElevesSuivis) {
    ASSERT_NE(F(), nullptr);
    // all: Dupont only once despite his two classes, Vidal without a pupil too
    EXPECT_EQ(Maitres(), (std::vector<uint32_t>{dupont, leger, sansEleve}));
    const int aucune = F()->CBClasses->count() - 1;
    Filtrer(aucune);
    EXPECT_EQ(Maitres(), (std::vector<uint32_t>{sansEleve}));
    Filtrer(1);
    EXPECT_EQ(Maitres(), (std::vector<uint32_t>{dupont}));
    Filtrer(0);
    // a master who is not extracted is not listed
    ASSERT_TRUE(ModifierExtraitMaitreDeStageDe(leger, false));
    ReconstruireListeMaitresDeStage();
    EXPECT_EQ(Maitres(), (std::vector<uint32_t>{dupont, sansEleve}));

    Cliquer(dupont);
    auto* e = FicheListeDesEleves();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->Lignes.size(), 2u);
    EXPECT_EQ(e->Lignes[0].Nom, "BERNARD");
    EXPECT_EQ(e->Lignes[0].Classe, "3B");
    EXPECT_FALSE(e->PanelPasDeLiens->isVisible());
    test::SauverImage(&fenetre, "MaitresDeStage");

    // a click on a pupil opens the data tab's pupils page on him
    int onglet = -1, page = -1;
    CoquilleEcrans.SelectionnerOnglet = [&](int o, int32_t a, bool) { onglet = o, page = a; };
    // pupils chosen before, by row and in the choice panel: the click forgets them
    LongSetAjouter(7, LignesElevesSelectionnees);
    int panneauVide = 0;
    DialoguesEcrans.ViderSelectionPanelEleves = [&] { ++panneauVide; };
    vcl::TRect r;
    e->ListeEleves->RectangleCellule(0, 1, r);
    QTest::mouseClick(e->ListeEleves->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 20, r.Top + 10));
    QTest::mouseDClick(e->ListeEleves->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 20, r.Top + 10));
    QApplication::processEvents();
    EXPECT_EQ(onglet, kOngletDonnees);
    EXPECT_EQ(page, kPageEleves);
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueFiches) << "the pupil data screen opens on his file";
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), std::vector<uint32_t>{e->Lignes[1].Eleve});
    EXPECT_EQ(LignesElevesSelectionnees.Nombre, 0u);
    EXPECT_EQ(panneauVide, 1);

    Cliquer(sansEleve);
    EXPECT_TRUE(e->Lignes.empty());
    EXPECT_TRUE(e->PanelPasDeLiens->isVisible());
    EXPECT_EQ(e->LabelPasDeLiens->Caption(), TraduireCle("EcnAffListeDesElevesMDSPasAffect\xE9"));
}

// A historical class stays active: absent from the choice, its pupils still give their master to
// "toutes".
TEST_F(MaitresDeStage, ToutesAvecUneClasseHistorique) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classeB));
    ASSERT_TRUE(ModifierHistoriqueClasse(true));
    RegistreCoquille().VueRessource(kVueRessourceMaitresStage).Desactiver();
    SelectionnerVueRessource(kVueRessourceMaitresStage, hoteListe, 0);
    QApplication::processEvents();
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(F()->CBClasses->findText("3B"), -1);
    EXPECT_EQ(F()->CBClasses->currentIndex(), 0);
    EXPECT_EQ(Maitres(), (std::vector<uint32_t>{dupont, leger, sansEleve}));
}

// First names erased, then a click elsewhere: the entry is abandoned, with no message, the first names
// kept.
TEST_F(MaitresDeStage, PrenomsEffacesQuittesParUnClicAilleurs) {
    int entrees = 0;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieSimple* champ = ChampSaisieSimple.data();
        if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
        champ->setProperty("tvlRepondu", true);
        if (++entrees > 1) {
            QTest::keyClick(champ, Qt::Key_Escape);
            return;
        }
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Backspace);
        F()->CBClasses->setFocus(Qt::MouseFocusReason);
    });
    minuteur.start(5);
    auto* client = F()->ListeMaitreDeStage->Liste->Client();
    const QPoint p = Centre("ColMaitreDeStagePrenom", LigneDe(dupont));
    QTest::mouseClick(client, Qt::LeftButton, {}, p);
    QTest::mouseDClick(client, Qt::LeftButton, {}, p);
    TVL_ATTENDRE_QUE(entrees >= 1 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    EXPECT_TRUE(entrees >= 1 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    QApplication::processEvents();
    EXPECT_EQ(entrees, 1) << "the entry is not reopened";
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), dupont));
    EXPECT_EQ(MaitreDeStageCourant().Prenoms.Texte(), "Marc");
}

TEST_F(MaitresDeStage, CreationIdentifiantsEtEmail) {
    ASSERT_EQ(F()->ListeMaitreDeStage->Liste->FixedRows(), 2);
    // empty first names: the message, nothing created; then a duplicate refused
    Editer("ColMaitreDeStageNom", 1, {"ROCHE", "", "Jean"});
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], TraduireCle("EcnMaitreDeStageNomVide"));
    uint32_t entreprise = 0;
    ASSERT_TRUE(MaitresDeStageTrouverParNomPrenoms("ROCHE", "Jean", entreprise));
    const uint32_t roche = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
    messages.clear();
    Editer("ColMaitreDeStageNom", 1, {"DUPONT", "Marc"});
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], TraduireCle("TvlConstNomDejaDansListe") + " !");

    // the company's columns hidden: the login and password fit on the screen
    for (const char* c : {"ColMaitreDeStageRaisonEntrep", "ColMaitreDeStageAdres1Entrep", "ColMaitreDeStageAdres2Entrep",
                          "ColMaitreDeStageAdres3Entrep", "ColMaitreDeStageAdres4Entrep", "ColMaitreDeStageCPostalEntrep",
                          "ColMaitreDeStageVilleEntrep"})
        F()->ListeMaitreDeStage->AfficherColonneNommee(c, false);
    struct Cas {
        const char* colonne;
        const char* tape;
        const char* message;
    } cas[] = {
        {"ColMaitreDeStageLoginInternet", "abcd", "TvlProfesseurLoginTropPetit"},
        {"ColMaitreDeStageLoginInternet", "jroche", ""},
        {"ColMaitreDeStageMotDePasse", "cinq5", "EcnProfesseurMotDePasseTropCours"},
        {"ColMaitreDeStageMotDePasse", "secret", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " " + c.tape);
        messages.clear();
        Editer(c.colonne, LigneDe(roche), {c.tape});
        if (*c.message) {
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
    StockageAllerAuRecord(UniteMaitresDeStage().Table(), roche);
    EXPECT_EQ(TLogin::Decoder(MaitreDeStageCourant().LoginCrypte.Texte()), "JROCHE");
    EXPECT_EQ(TCustomCodage::Decoder(MaitreDeStageCourant().MotDePasse.Texte()), "SECRET");

    // the e-mail and its mark; the address erased removes the mark
    Editer("ColMaitreDeStageEMail", LigneDe(roche), {"j.roche@exemple.fr"});
    QTest::mouseClick(F()->ListeMaitreDeStage->Liste->Client(), Qt::LeftButton, {}, Centre("ColMaitreDeStageDestEMail", LigneDe(roche)));
    QTest::mouseDClick(F()->ListeMaitreDeStage->Liste->Client(), Qt::LeftButton, {}, Centre("ColMaitreDeStageDestEMail", LigneDe(roche)));
    QApplication::processEvents();
    StockageAllerAuRecord(UniteMaitresDeStage().Table(), roche);
    EXPECT_EQ(MaitreDeStageCourant().Email.Texte(), "j.roche@exemple.fr");
    EXPECT_TRUE(MaitreDeStageCourant().DestinataireEmail);
    Editer("ColMaitreDeStageEMail", LigneDe(roche), {" "});
    StockageAllerAuRecord(UniteMaitresDeStage().Table(), roche);
    EXPECT_TRUE(MaitreDeStageCourant().Email.Texte().empty());
    EXPECT_FALSE(MaitreDeStageCourant().DestinataireEmail);
}

// Sorted on the landline, a number typed and left by Tab which moves the master's row ends the entry;
// left in place, Tab goes on to the same master's mobile.
TEST_F(MaitresDeStage, TelephoneQuiDeplaceLaLigne) {
    for (const auto& [maitre, fixe] : {std::pair{dupont, "0102"}, std::pair{leger, "0304"}, std::pair{sansEleve, "0506"}}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), maitre));
        ASSERT_TRUE(ModifierTelFixeMaitreDeStage(fixe));
    }
    auto* l = F()->ListeMaitreDeStage;
    l->DefinirColonneTri(1, "ColMaitreDeStageTelFixe");
    F()->ColonneTri = "ColMaitreDeStageTelFixe";
    ReconstruireListeMaitresDeStage();
    ASSERT_LT(LigneDe(dupont), LigneDe(leger));
    const auto telephones = [](uint32_t maitre) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), maitre));
        return MaitreDeStageCourant().TelFixe.Texte() + "|" + MaitreDeStageCourant().TelPort.Texte();
    };
    Editer("ColMaitreDeStageTelFixe", LigneDe(dupont), {"0101", "0611"}, Qt::Key_Tab);
    EXPECT_EQ(telephones(dupont), "0101|0611") << "not moved: Tab goes on to the mobile";
    Editer("ColMaitreDeStageTelFixe", LigneDe(dupont), {"0404", "0699"}, Qt::Key_Tab);
    EXPECT_EQ(telephones(dupont), "0404|0611");
    EXPECT_EQ(telephones(leger), "0304|") << "moved: nothing typed into the master now in its place";
    EXPECT_EQ(telephones(sansEleve), "0506|");
    EXPECT_LT(LigneDe(leger), LigneDe(dupont));
    EXPECT_TRUE(messages.empty());
    test::SauverImage(&fenetre, "MaitresDeStage-TelephoneDeplace");
}

// The pupils page in the guardians view: the pupils of each chosen guardian's file (two references to one
// file: each pupil once), the guardians' title, no "pas affecté" text; over a pupil the pointer changes,
// elsewhere it comes back.
TEST_F(MaitresDeStage, ElevesDesResponsablesEtPointeur) {
    DesactiverDonneeMaitreDeStage();
    auto eleve = [](const std::string& nom) {
        TTableStockage* t = UniteEleves().Table();
        for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
            if (EleveCourant().Nom.Texte() == nom) return StockageNumeroRecordCourant(t);
        ADD_FAILURE() << nom;
        return 0u;
    };
    auto famille = [](const char* nom) {
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter(nom);
        EXPECT_TRUE(CreerResponsables(r));
        return StockageNumeroRecordCourant(UniteResponsables().Table());
    };
    const uint32_t martin = famille("MARTIN"), seule = famille("ROUX");
    for (const char* nom : {"MARTIN", "BERNARD"}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve(nom)));
        ASSERT_TRUE(ModifierResponsablesEleve(martin, false));
    }
    VueRessourceCourante = kVueRessourceResponsables;
    SelectionRessources[kVueRessourceResponsables].Definir(
        {CoderReferenceResponsable(martin, 1), CoderReferenceResponsable(martin, 2), CoderReferenceResponsable(seule, 1)});
    ActiverListeDesEleves(hoteDonnees);
    QApplication::processEvents();
    auto* e = FicheListeDesEleves();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->PanelTitreListeEleves->Caption(), TraduireCle("EcnAffListeRespEleveElevesDuResponsable"));
    ASSERT_EQ(e->Lignes.size(), 2u);
    EXPECT_EQ(e->Lignes[0].Nom, "BERNARD");
    EXPECT_EQ(e->Lignes[1].Nom, "MARTIN");
    EXPECT_EQ(e->Lignes[1].Classe, "3A");
    EXPECT_FALSE(e->PanelPasDeLiens->isVisible());
    EXPECT_EQ(e->PanelListeDesEleves->Width(), 200);
    test::SauverImage(&fenetre, "MaitresDeStage-ElevesDesResponsables");

    // only guardians without pupils: an empty list, without the internship masters' text
    SelectionRessources[kVueRessourceResponsables].Definir(std::vector<uint32_t>{CoderReferenceResponsable(seule, 1)});
    RafraichirListeDesEleves(true);
    EXPECT_TRUE(e->Lignes.empty());
    EXPECT_FALSE(e->PanelPasDeLiens->isVisible());

    // the pointer: over the first pupil, then below the last row
    SelectionRessources[kVueRessourceResponsables].Definir(std::vector<uint32_t>{CoderReferenceResponsable(martin, 1)});
    RafraichirListeDesEleves(true);
    ASSERT_EQ(e->Lignes.size(), 2u);
    auto* client = e->ListeEleves->Liste->Client();
    vcl::TRect r;
    e->ListeEleves->RectangleCellule(0, 0, r);
    QTest::mouseMove(client, QPoint(r.Left + 20, r.Top + 10));
    QApplication::processEvents();
    EXPECT_EQ(e->ListeEleves->Liste->Cursor(), crDoubleClic);
    e->ListeEleves->RectangleCellule(0, 1, r);
    QTest::mouseMove(client, QPoint(r.Left + 20, r.Bottom + 20));
    QApplication::processEvents();
    EXPECT_EQ(e->ListeEleves->Liste->Cursor(), vcl::crDefault);
    DesactiverListeDesEleves();
    // the masters view, left docked, is the one the end of the test removes
    VueRessourceCourante = kVueRessourceMaitresStage;
}

// The masters list's font, and its canvas's, follow the window's size class.
TEST_F(MaitresDeStage, PoliceSelonLaTailleDeLaFenetre) {
    for (int classe : {1, 4, 10}) {
        disposition.ClasseLargeur = classe;
        AdapterListeMaitresDeStage();
        EXPECT_EQ(F()->ListeMaitreDeStage->Liste->Font().Size(), TaillePoliceListe(classe)) << classe;
        EXPECT_EQ(F()->ListeMaitreDeStage->Liste->Canvas().Font.Size(), TaillePoliceListe(classe)) << classe;
    }
}

// The title band at the top, the list below it at the size class's width, down to the host's bottom less
// the band and 10 pixels.
TEST_F(MaitresDeStage, DispositionDeLaListe) {
    disposition.ClasseLargeur = 4;
    AdapterListeMaitresDeStage();
    const int w = hoteListe->width(), h = hoteListe->height();
    EXPECT_EQ(F()->PanelTitreMaitreDeStage->geometry(), QRect(5, 5, w - 10, 20));
    EXPECT_EQ(F()->PanelDetailMaitreDeStage->height(), h - 20 - 10);
    EXPECT_EQ(F()->PanelListeMaitreDeStage->width(), 800 - 5);
}

// The masters list page in the data screen: leaving it removes the masters view it had set; closing the
// screen on the pupils page leaves the view alone.
TEST_F(MaitresDeStage, SousPageDeLaListe) {
    int retraits = 0, poses = 0;
    CoquilleEcrans.DeselectionnerVueRessource = [&] { ++retraits; };
    CoquilleEcrans.SelectionnerVueRessource = [&](int vue, QWidget*, int32_t) { poses += vue == kVueRessourceMaitresStage; };
    EXPECT_EQ(PageDonneeMaitreDeStageCourante(), 2);
    DesactiverDonneeMaitreDeStage();
    EXPECT_EQ(retraits, 0);
    ActiverDonneeMaitreDeStage(hoteDonnees);
    ChoisirPageDonneeMaitreDeStage(1, 0);
    EXPECT_EQ(poses, 1);
    ChoisirPageDonneeMaitreDeStage(1, 0);
    EXPECT_EQ(poses, 1) << "already shown";
    ChoisirPageDonneeMaitreDeStage(2, 0);
    EXPECT_EQ(retraits, 1);
    EXPECT_NE(FicheListeDesEleves(), nullptr);
    DesactiverDonneeMaitreDeStage();
    EXPECT_EQ(retraits, 1);
}

// The sub-pages' place in the host: the pupils on the right, at their width, under the 30 band; the
// statistics over the whole host less 5 on the right; the row of three buttons stays hidden. A button's
// click changes sub-page with its entry's argument, except during an in-place entry.
TEST_F(MaitresDeStage, PlaceDesSousPagesEtBoutons) {
    TFicheAffichageDonneeMaitreDeStage* d = FicheDonneeMaitreDeStage();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->PanelDonneeMaitreDeStage->parentWidget(), hoteDonnees);
    EXPECT_EQ(d->PanelBoutonsDonneeMaitreDeStage->parentWidget(), hoteDonnees);
    EXPECT_FALSE(d->PanelBoutonsDonneeMaitreDeStage->isVisible());
    EXPECT_EQ(d->PanelBoutonsDonneeMaitreDeStage->width(), 86);
    for (int p = 1; p <= 3; ++p) {
        ASSERT_NE(d->Bouton(p), nullptr);
        EXPECT_EQ(int(d->Bouton(p)->Tag), p);
        EXPECT_FALSE(d->Bouton(p)->Glyph().isNull()) << p;
    }
    EXPECT_FALSE(d->Bouton(3)->Hint().empty());
    EXPECT_EQ(d->PanelBoutonsDonneeMaitreDeStage->geometry().right(), hoteDonnees->width() - 6);
    // the pupils page, 272 wide in the largest width class
    ASSERT_EQ(PageDonneeMaitreDeStageCourante(), 2);
    QApplication::processEvents();
    AdapterDonneeMaitreDeStage();
    const int W = hoteDonnees->width(), H = hoteDonnees->height();
    EXPECT_EQ(W, 272 + 5);
    EXPECT_EQ(d->PanelDonneeMaitreDeStage->geometry(), QRect(W - 272, 30, 272, H - 30));
    EXPECT_TRUE(d->Bouton(2)->Down());

    d->BtnAfficherClick(d->Bouton(3));
    fenetre.layout()->invalidate();
    fenetre.layout()->activate();
    AdapterDonneeMaitreDeStage();
    EXPECT_EQ(PageDonneeMaitreDeStageCourante(), 3);
    EXPECT_EQ(FicheListeDesEleves(), nullptr);
    EXPECT_EQ(hoteDonnees->maximumWidth(), QWIDGETSIZE_MAX) << "the host is no longer held to the pupils' width";
    EXPECT_EQ(hoteDonnees->minimumWidth(), 0);
    EXPECT_EQ(d->PanelDonneeMaitreDeStage->geometry(), QRect(0, 0, hoteDonnees->width() - 5, hoteDonnees->height()));
    EXPECT_TRUE(d->Bouton(3)->Down());
    EXPECT_FALSE(d->Bouton(2)->Down());

    // during an in-place entry, the click only closes it
    const TTestSaisieEnCours ancien = DefinirTestSaisieEnCours([] { return true; });
    d->BtnAfficherClick(d->Bouton(2));
    EXPECT_EQ(PageDonneeMaitreDeStageCourante(), 3);
    EXPECT_TRUE(d->Bouton(3)->Down());
    DefinirTestSaisieEnCours(ancien);
    FinSaisie = 0;
    d->BtnAfficherClick(d->Bouton(2));
    EXPECT_EQ(PageDonneeMaitreDeStageCourante(), 2);
    EXPECT_NE(FicheListeDesEleves(), nullptr);
    // the window lays itself out again
    fenetre.layout()->invalidate();
    fenetre.layout()->activate();
    AdapterDonneeMaitreDeStage();
    EXPECT_EQ(d->PanelDonneeMaitreDeStage->geometry(), QRect(5, 30, 272, H - 30));
    Cliquer(F()->Lignes.front().Maitre);
    test::SauverImage(&fenetre, "MaitresDeStage-PageEleves");
}

// The columns button of the list's title opens the internship masters' column choice; a column taken off
// there disappears from the list.
TEST_F(MaitresDeStage, ChoixDesColonnes) {
    auto* bouton = F()->SButtonEditerColonnesEleves;
    ASSERT_TRUE(bouton->isVisible());
    EXPECT_EQ(bouton->Hint(), "Personnaliser les colonnes");
    ASSERT_TRUE(F()->ListeMaitreDeStage->EstColonneNommeeAffichee("ColMaitreDeStageTelPort"));
    int genre = -1;
    {
        test::Repondeur<TFicheEditionDesListes> r([&](TFicheEditionDesListes* f) {
            genre = f->GenreListe;
            // the mobile phone chosen among the columns shown, then taken off
            TVyxSelection* s = f->VyxSelectionColonnes;
            int ligne = -1;
            {
                TPositionSauvee p(CatalogueColonnesListes);
                for (uint32_t i = 1; i <= s->ElementsDestination.Nombre; ++i)
                    if (StockageAllerAuRecord(CatalogueColonnesListes, s->ElementsDestination[i]) &&
                        LigneCouranteColonnes().Nom.Texte() == "ColMaitreDeStageTelPort")
                        ligne = int(i) - 1 + s->ListeDestination->FixedRows();
            }
            ASSERT_GE(ligne, 0);
            vcl::TRect rect;
            for (int i = 0; i < 200; ++i) { // scrolled with the bar until the row shows
                s->ListeDestination->RectangleCellule(1, ligne, rect);
                if (rect.Bottom > rect.Top && rect.Bottom <= s->ListeDestination->Client()->height()) break;
                s->ListeDestination->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            }
            QTest::mouseClick(s->ListeDestination->Client(), Qt::LeftButton, {},
                              QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2));
            QTest::mouseClick(s->BtnEnlever, Qt::LeftButton, {}, s->BtnEnlever->rect().center());
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton, {}, f->BtnFermer->rect().center());
        });
        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
        QApplication::processEvents();
    }
    EXPECT_EQ(genre, 16);
    EXPECT_FALSE(F()->ListeMaitreDeStage->EstColonneNommeeAffichee("ColMaitreDeStageTelPort"));
    test::SauverImage(&fenetre, "MaitresDeStage-Colonnes");
}

} // namespace
} // namespace tvl
