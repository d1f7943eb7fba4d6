// The staff and inspectors' data screens as a user uses them: the list on the left, the page buttons, the
// form of a member chosen with the mouse and its fields typed with the keyboard in a chain, the boxes for
// several members, the inspector's academic space; the base checked afterwards, the pictures in
// build/test-artifacts. The personal data are the test helper's, in memory.
#include <gtest/gtest.h>

#include "dialogs/Attente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/DonneeAgents.h"
#include "dialogs/FichesIdentiteAgents.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/ListeAgents.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/EssaiPersonnels.h"
#include "tables/EssaiTables.h"
#include "RepondeurSaisie.h"
#include "UtilisateursEssai.h"
#include "controls/AdministrationPourEcrans.h"

namespace tvl {
namespace {

class DonneesAgents : public ::testing::Test {
public:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // the supervisor, to whom the staff and inspectors belong; the consultation user for the greyed
    // fields
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    vcl::TForm fenetre;
    QWidget* hoteListe = nullptr;
    QWidget* hoteDonnees = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    CoquillePourEcrans anciensLiens;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    bool inspecteurs = false;

    void SetUp() override {
        // the screens' pages start again as at start-up: the current page, which outlives closing, would
        // otherwise be the one an earlier test left
        InitialiserPagesDonneePersonnel();
        InitialiserPagesDonneeInspecteur();
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        anciensLiens = CoquilleEcrans;
        ancienneDisposition = DispositionFenetrePrincipale;
        disposition.ClasseLargeur = 4;
        DispositionFenetrePrincipale = &disposition;
        CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t a) {
            VueRessourceCourante = vue;
            RegistreCoquille().VueRessource(vue).Activer(h, a);
            RegistreCoquille().VueRessource(vue).Actualiser(0);
        };
        CoquilleEcrans.ActualiserVueCourante = [this](bool, int32_t) {
            if (inspecteurs) ActualiserDonneeInspecteur();
            else ActualiserDonneePersonnel();
        };
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(CreerAgent("Petit", "Jean"));
        ASSERT_TRUE(ModifierTelPortableAgent("0611223344"));
        ASSERT_TRUE(CreerAgent("Roux", "Anne"));
        ASSERT_TRUE(CreerAgent("Blanc", "Eve"));
        ExtraireTousAgents();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 1300, 640);
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        hoteListe = new QWidget(&fenetre);
        hoteDonnees = new QWidget(&fenetre);
        l->addWidget(hoteListe, 2);
        l->addWidget(hoteDonnees, 3);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        FermerDonneePersonnel();
        FermerDonneeInspecteur();
        if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        LibererFichesOuvertes();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        CoquilleEcrans = anciensLiens;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
    }
    // The tab's Personnels (or Inspecteurs) page: the list on the left, the screen on the right.
    void Ouvrir(bool ipr) {
        inspecteurs = ipr;
        SelectionnerVueRessource(ipr ? kVueRessourceInspecteurs : kVueRessourcePersonnels, hoteListe, 0);
        if (ipr) OuvrirDonneeInspecteur(hoteDonnees);
        else OuvrirDonneePersonnel(hoteDonnees);
        QApplication::processEvents();
    }
    TFicheAffichageDonneeAgents* Ecran() { return inspecteurs ? FicheDonneeInspecteur() : FicheDonneePersonnel(); }
    void Bouton(int page) {
        QTest::mouseClick(Ecran()->Boutons[page], Qt::LeftButton);
        QApplication::processEvents();
        if (inspecteurs) DisposerDonneeInspecteur();
        else DisposerDonneePersonnel();
        QApplication::processEvents();
    }
    TFicheListeAgents* Liste() { return inspecteurs ? FicheListeInspecteurs() : FicheListePersonnels(); }
    // A click (Ctrl: added to the selection) on the member's row.
    void Choisir(const std::string& nom, bool ajouter = false) {
        TFicheListeAgents* f = Liste();
        int row = -1;
        for (size_t i = 0; i < f->Lignes.size(); ++i) {
            StockageAllerAuRecord(UniteAgents().Table(), f->Lignes[i].Agent);
            if (AgentCourant().Nom.Texte() == nom) row = int(i) + f->Liste->Liste->FixedRows();
        }
        ASSERT_GE(row, 0) << nom;
        vcl::TRect r;
        f->Liste->RectangleCellule(f->Liste->LirePositionAfficheeColonne(f->Liste->LireNumeroColonne(
                                       inspecteurs ? "ColInspecteurNom" : "ColPersonnelNom")) - 1,
                                   row, r);
        QTest::mouseClick(f->Liste->Liste->Client(), Qt::LeftButton, ajouter ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    static void Saisir(TVyxPanel* panel, std::deque<std::string> textes) {
        const size_t n = textes.size();
        test::RepondeurSaisie r(std::move(textes));
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, panel->height() / 2));
        TVL_ATTENDRE_QUE(r.Reponses() >= int(n) && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
        EXPECT_TRUE(r.Reponses() >= int(n) && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
        QApplication::processEvents();
    }
    static bool Aller(const std::string& nom, const std::string& prenoms) { return AgentsChercherParNom(nom, prenoms); }
    static std::string Lu(void (*lire)(std::string&)) {
        std::string t;
        lire(t);
        return t;
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
};

TEST_F(DonneesAgents, PagesDuPersonnelEtFicheSansSelection) {
    Ouvrir(false);
    ASSERT_NE(Ecran(), nullptr);
    EXPECT_EQ(PageDonneePersonnelCourante(), kPageListeAgents);
    EXPECT_TRUE(Ecran()->Boutons[1]->isChecked());
    EXPECT_EQ(FicheIdentitePersonnel(), nullptr);
    Bouton(kPageFicheAgents);
    EXPECT_EQ(PageDonneePersonnelCourante(), kPageFicheAgents);
    ASSERT_NE(FicheIdentitePersonnel(), nullptr);
    // the form's page has the width of class 4; the list keeps the rest
    EXPECT_EQ(Ecran()->PanelDonnee->width(), 700);
    auto* f = FicheIdentitePersonnel();
    EXPECT_EQ(f->PanelTitre->Caption(), T("EcnAffInfosPersonnelIdentSelectionnezPersonnel"));
    EXPECT_EQ(f->PanelTitre->Font().Color(), vcl::clRed);
    EXPECT_FALSE(f->VyxPanelIdentite->isEnabled());
    EXPECT_TRUE(f->VyxPanelNom->Caption().empty());
    // the current page outlives closing
    FermerDonneePersonnel();
    OuvrirDonneePersonnel(hoteDonnees);
    EXPECT_EQ(PageDonneePersonnelCourante(), kPageFicheAgents);
    EXPECT_NE(FicheIdentitePersonnel(), nullptr);
    Bouton(kPageListeAgents);
    EXPECT_EQ(FicheIdentitePersonnel(), nullptr);
    EXPECT_LT(hoteDonnees->width(), 100);
}

TEST_F(DonneesAgents, FicheDuPersonnelSaisieEnchaineeEtRefus) {
    Ouvrir(false);
    Bouton(kPageFicheAgents);
    Choisir("Petit");
    auto* f = FicheIdentitePersonnel();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PanelTitre->Caption(), T("EcnAffInfosProfesseurIdentIdentiteDe") + " Petit Jean");
    EXPECT_TRUE(f->VyxPanelNom->isEnabled());
    EXPECT_EQ(f->VyxPanelTelPortable->Caption(), "06 11 22 33 44");

    // first names, then Enter: address 1 opens at once, then address 2 (Escape)
    Saisir(f->VyxPanelPrenoms, {"  Jean-Marc ", "1 rue Haute"});
    ASSERT_TRUE(Aller("Petit", "Jean-Marc"));
    EXPECT_EQ(Lu(LireAdresse1AgentCourant), "1 rue Haute");
    // a postcode takes no more than 10 characters; a phone number loses its blanks
    Saisir(f->VyxPanelCodePostal, {"123456789012"});
    ASSERT_TRUE(Aller("Petit", "Jean-Marc"));
    EXPECT_EQ(Lu(LireCodePostalAgentCourant), "1234567890");
    Saisir(f->VyxPanelTelFixe, {"01 23 45 67 89"});
    ASSERT_TRUE(Aller("Petit", "Jean-Marc"));
    EXPECT_EQ(Lu(LireTelFixeAgentCourant), "0123456789");
    EXPECT_EQ(f->VyxPanelTelFixe->Caption(), "01 23 45 67 89");

    // an empty name is not stored; a duplicate is refused with its message
    Saisir(f->VyxPanelNom, {"   "});
    EXPECT_TRUE(Aller("Petit", "Jean-Marc"));
    messages.clear();
    Saisir(f->VyxPanelNom, {"Roux"});
    Saisir(f->VyxPanelPrenoms, {"Anne"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], T("EcnAffInfosProfesseurIdentPersonnelExisteDeja"));
    EXPECT_TRUE(Aller("Roux", "Jean-Marc"));
    test::SauverImage(&fenetre, "DonneePersonnel-Fiche");
}

// A page button clicked while a field is being typed only ends the entry: the page stays, and so
// does its button, alone pressed.
TEST_F(DonneesAgents, BoutonDePagePendantUneSaisie) {
    Ouvrir(false);
    Bouton(kPageFicheAgents);
    Choisir("Petit");
    auto* f = FicheIdentitePersonnel();
    ASSERT_NE(f, nullptr);
    bool clique = false;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        if (clique || !ChampSaisieSimple || !ChampSaisieSimple->isVisible()) return;
        clique = true;
        QTest::mouseClick(Ecran()->Boutons[kPageListeAgents], Qt::LeftButton);
    });
    minuteur.start(5);
    QTest::mouseClick(f->VyxPanelVille, Qt::LeftButton, {}, QPoint(10, f->VyxPanelVille->height() / 2));
    TVL_ATTENDRE_QUE(clique && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    EXPECT_TRUE(clique && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    minuteur.stop();
    QApplication::processEvents();
    EXPECT_EQ(PageDonneePersonnelCourante(), kPageFicheAgents);
    EXPECT_FALSE(Ecran()->Boutons[kPageListeAgents]->isChecked());
    EXPECT_TRUE(Ecran()->Boutons[kPageFicheAgents]->isChecked());
    EXPECT_NE(FicheIdentitePersonnel(), nullptr);
}

TEST_F(DonneesAgents, FicheDuPersonnelCiviliteFonctionEtCasesDePlusieurs) {
    Ouvrir(false);
    Bouton(kPageFicheAgents);
    Choisir("Roux");
    auto* f = FicheIdentitePersonnel();
    ASSERT_NE(f, nullptr);
    ASSERT_GT(f->ComboBoxCivilite->count(), 1);
    f->ComboBoxCivilite->setFocus();
    QTest::keyClick(f->ComboBoxCivilite, Qt::Key_Down);
    QApplication::processEvents();
    f->ComboBoxCivilite->setCurrentIndex(1);
    emit f->ComboBoxCivilite->activated(1);
    ASSERT_TRUE(Aller("Roux", "Anne"));
    EXPECT_NE(AgentCourant().Civilite, 0u);
    f = FicheIdentitePersonnel();
    f->ComboBoxCivilite->setCurrentIndex(0);
    emit f->ComboBoxCivilite->activated(0);
    ASSERT_TRUE(Aller("Roux", "Anne"));
    EXPECT_EQ(AgentCourant().Civilite, 0u);
    // the function: the chosen item is given to the member
    ASSERT_GT(f->ComboBoxFonction->count(), 1);
    f->ComboBoxFonction->setCurrentIndex(1);
    emit f->ComboBoxFonction->activated(1);
    ASSERT_TRUE(Aller("Roux", "Anne"));
    EXPECT_EQ(AgentCourant().Fonction, f->Fonctions[1]);
    EXPECT_NE(AgentCourant().Fonction, RecupererFonctionIPR());

    // three members: the title in red, the fields greyed, SMS ticked for all three
    Choisir("Petit", true);
    Choisir("Blanc", true);
    f = FicheIdentitePersonnel();
    EXPECT_EQ(f->PanelTitre->Caption(), "3 personnels s\xE9lectionn\xE9s");
    EXPECT_EQ(f->PanelTitre->Font().Color(), vcl::clRed);
    EXPECT_FALSE(f->VyxPanelNom->isEnabled());
    ASSERT_TRUE(f->CheckBoxSMS->isEnabled());
    QTest::mouseClick(f->CheckBoxSMS, Qt::LeftButton, {}, QPoint(6, f->CheckBoxSMS->height() / 2));
    ASSERT_TRUE(f->CheckBoxAutorisationSanction->isEnabled());
    QTest::mouseClick(f->CheckBoxAutorisationSanction, Qt::LeftButton, {}, QPoint(6, f->CheckBoxAutorisationSanction->height() / 2));
    EXPECT_TRUE(f->CheckBoxAutorisationSanction->isChecked());
    for (const auto& [nom, prenoms] : {std::pair{"Petit", "Jean"}, {"Roux", "Anne"}, {"Blanc", "Eve"}}) {
        ASSERT_TRUE(Aller(nom, prenoms));
        EXPECT_TRUE(AutorisationSMSAgentCourant()) << nom;
        EXPECT_TRUE(AutorisationSanctionAgentCourant()) << nom;
    }
    test::SauverImage(&fenetre, "DonneePersonnel-Trois");

    // a single member without a mobile: the box is greyed and shown unticked, nothing is stored
    Choisir("Roux");
    f = FicheIdentitePersonnel();
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    f->Actualiser();
    EXPECT_FALSE(f->CheckBoxSMS->isEnabled());
    EXPECT_FALSE(f->CheckBoxSMS->isChecked());
    ASSERT_TRUE(Aller("Roux", "Anne"));
    EXPECT_TRUE(AutorisationSMSAgentCourant());
}

TEST_F(DonneesAgents, PagesPersonnelsEtInspecteursDeLOngletDesDonnees) {
    CoquilleEcrans.DeselectionnerVueRessource = [] {
        if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
        VueRessourceCourante = 0;
    };
    OuvrirOngletDonnees(hoteDonnees, kPagePersonnels);
    ASSERT_NE(FicheDonnees(), nullptr);
    EXPECT_EQ(PageDonneesCourante(), kPagePersonnels);
    EXPECT_NE(FicheDonneePersonnel(), nullptr);
    EXPECT_NE(FicheListePersonnels(), nullptr);
    // the inspectors' page replaces the staff's
    FicheDonnees()->OngletDonnees->setCurrentIndex(kPageInspecteurs);
    QApplication::processEvents();
    EXPECT_EQ(FicheDonneePersonnel(), nullptr);
    EXPECT_NE(FicheDonneeInspecteur(), nullptr);
    FermerOngletDonnees();
    EXPECT_EQ(FicheDonneeInspecteur(), nullptr);
}

class DonneesInspecteurs : public DonneesAgents {
public:
    uint32_t luc = 0;
    void SetUp() override {
        DonneesAgents::SetUp();
        ASSERT_TRUE(CreerDiscipline("MATH", "Mathematiques"));
        ASSERT_TRUE(CreerDiscipline("PHYS", "Physique"));
        ASSERT_TRUE(CreerDiscipline("HIST", "Histoire"));
        auto discipline = [](const char* code) {
            EXPECT_TRUE(DisciplinesChercherParCode(code));
            return StockageNumeroRecordCourant(UniteDisciplines().Table());
        };
        const uint32_t math = discipline("MATH"), phys = discipline("PHYS"), hist = discipline("HIST");
        struct {
            const char *nom, *prenom;
            uint32_t discipline;
        } profs[] = {{"Zola", "Emile", math}, {"Arnaud", "Paul", phys}, {"Morel", "Lise", math}, {"Hugo", "Victor", hist}};
        for (const auto& p : profs) {
            ASSERT_TRUE(CreerProfesseur(p.nom, p.prenom));
            Professeur image = ProfesseurCourant();
            image.Discipline = p.discipline;
            ASSERT_TRUE(ModifierProfesseur(image, false));
        }
        ASSERT_TRUE(CreerAgent("Noir", "Luc"));
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        luc = StockageNumeroRecordCourant(UniteAgents().Table());
        // the relations in physical order, then mathematics
        TTableauIndices deux;
        deux.AjouterEnFin(phys);
        deux.AjouterEnFin(math);
        ASSERT_TRUE(CreerRelationsAgentDiscipline(luc, &deux));
        ASSERT_TRUE(CreerAgent("Gris", "Marc"));
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        ExtraireTousInspecteurs();
        Ouvrir(true);
        Bouton(kPageFicheAgents);
    }
};

TEST_F(DonneesInspecteurs, ProfesseursInspectablesEtChamps) {
    auto* f = FicheIdentiteInspecteur();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PanelTitre->Caption(), T("EcnAffInfosPersonnelIdentSelectionnezIPR"));
    Choisir("Noir");
    f = FicheIdentiteInspecteur();
    ASSERT_EQ(f->Professeurs.size(), 3u);
    std::vector<std::string> noms;
    for (const auto& p : f->Professeurs) noms.push_back(p.first);
    EXPECT_EQ(noms, (std::vector<std::string>{"Arnaud", "Morel", "Zola"}));
    EXPECT_EQ(f->ListeProfesseurs->RowCount(), 3);
    // six lines of the size class's height, the class's font
    EXPECT_EQ(f->ListeProfesseurs->DefaultRowHeight(), HauteurLigneListe(disposition.ClasseHauteur));
    EXPECT_EQ(f->ListeProfesseurs->Font().Size(), TaillePoliceListe(disposition.ClasseLargeur));
    EXPECT_EQ(f->ListeProfesseurs->Height(), 6 * (f->ListeProfesseurs->DefaultRowHeight() + f->ListeProfesseurs->ListLineWidth()) + 5);
    EXPECT_TRUE(f->VyxPanelIdentifiant->isEnabled());

    // the town leads to the e-mail only when the inspector accepts e-mails
    Saisir(f->VyxPanelVille, {"Lyon", "01 02 03 04 05"});
    ASSERT_TRUE(Aller("Noir", "Luc"));
    EXPECT_EQ(Lu(LireVilleAgentCourant), "Lyon");
    EXPECT_EQ(Lu(LireTelFixeAgentCourant), "0102030405");
    ASSERT_TRUE(ModifierEmailAgent("luc@exemple.fr"));
    ASSERT_TRUE(ModifierAutorisationEmailAgent(true));
    Saisir(f->VyxPanelVille, {"Lyon", "luc.noir@exemple.fr"});
    ASSERT_TRUE(Aller("Noir", "Luc"));
    EXPECT_EQ(Lu(LireEmailAgentCourant), "luc.noir@exemple.fr");
    EXPECT_EQ(Lu(LireTelFixeAgentCourant), "0102030405");

    // login and password (refused by the table)
    struct Cas {
        TVyxPanel* champ;
        const char* tape;
        const char* message;
        const char* login;
        const char* motDePasse;
    } cas[] = {
        {f->VyxPanelIdentifiant, "  abcd  ", "TvlProfesseurLoginTropPetit", nullptr, nullptr},
        {f->VyxPanelIdentifiant, "lnoir", "", "LNOIR", nullptr},
        {f->VyxPanelMotDePasseInternet, "court", "EcnProfesseurMotDePasseTropCours", nullptr, nullptr},
        // counted after trimming: five characters do not make a password
        {f->VyxPanelMotDePasseInternet, " abcde ", "EcnProfesseurMotDePasseTropCours", nullptr, nullptr},
        {f->VyxPanelMotDePasseInternet, " secret", "", nullptr, "SECRET"},
    };
    const uint32_t infos = [&] {
        Aller("Noir", "Luc");
        return AgentCourant().InfosAgent;
    }();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        messages.clear();
        const std::string login = essai::LoginInfos(infos), mdp = essai::MotDePasseInfos(infos);
        Saisir(c.champ, {c.tape});
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], T(c.message));
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(essai::LoginInfos(infos), c.login ? std::string(c.login) : login);
        EXPECT_EQ(essai::MotDePasseInfos(infos), c.motDePasse ? std::string(c.motDePasse) : mdp);
    }
    test::SauverImage(&fenetre, "DonneeInspecteur-Fiche");

    // two inspectors: the title in red, the teachers list empty
    Choisir("Gris", true);
    f = FicheIdentiteInspecteur();
    EXPECT_EQ(f->PanelTitre->Caption(), "2 " + T("EcnAffInfosPersonnelIdentIPRSelection"));
    EXPECT_TRUE(f->Professeurs.empty());
    EXPECT_TRUE(f->VyxPanelNom->Caption().empty());
}

TEST_F(DonneesInspecteurs, ConsultationEteintLesChamps) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    Choisir("Noir");
    auto* f = FicheIdentiteInspecteur();
    ASSERT_NE(f, nullptr);
    for (QWidget* w : {static_cast<QWidget*>(f->VyxPanelNom), static_cast<QWidget*>(f->VyxPanelEmail),
                       static_cast<QWidget*>(f->VyxPanelIdentifiant), static_cast<QWidget*>(f->ComboBoxCivilite)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->ListeProfesseurs->isEnabled());
    // a click on a greyed field opens nothing
    QTest::mouseClick(f->VyxPanelNom, Qt::LeftButton);
    EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
}

} // namespace
} // namespace tvl
