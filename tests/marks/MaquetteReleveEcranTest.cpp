// The transcript templates page over the averages' small school, driven with the mouse and the
// keyboard: templates created from the creation row (trimmed, cut to 16), a name in use refused with
// its beep and message whatever its case, the standard template neither renamed nor deleted, options
// sent as orders with their dependants following, the orientation turning the preview, the highlight
// of the part a group box governs, and what a teacher or a consultation user is offered. The base is
// written and read back after the changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/RepondeurSaisie.h"
#include "marks/EcnDefinitionOrdreMatiere.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "marks/releves/EcnMaquetteReleve.h"
#include "objectdb/Traduction.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"
#include "tables/Referentiels.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

using namespace tvl;

namespace {

// The templates' names in name order.
std::vector<std::string> MqrNoms() {
    std::vector<std::string> noms;
    TPositionSauvee p(UniteMaquettesReleve().Table());
    UniteMaquettesReleve().Parcourir(2, [&] {
        noms.push_back(MaquetteReleveCourante().Nom.Texte());
        return false;
    });
    return noms;
}

MaquetteReleve MqrLue(const std::string& nom) {
    MaquetteReleve r{};
    TPositionSauvee p(UniteMaquettesReleve().Table());
    UniteMaquettesReleve().Parcourir(2, [&] {
        if (MaquetteReleveCourante().Nom.Texte() != nom) return false;
        r = MaquetteReleveCourante();
        return true;
    });
    return r;
}

class MaquetteReleveEcran : public essai::EcoleDesMoyennes {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::ConnexionNotes connexion_;
    essai::GardeCrochet<int> onglet_{OngletMaquetteReleveCourant};
    QWidget fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    int reponse = vcl::mrYes;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        essai::InstallerInterlocuteurLocal();
        MaquettesReleveCreerParDefaut();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return reponse;
        };
        OngletMaquetteReleveCourant = 0;
        // the supervisor, an administrator in modification mode: the templates are his to change
        ASSERT_TRUE(connexion_.Connecter(essai::kSuperviseur));
        fenetre.resize(1150, 760);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1150, 760);
        fenetre.show();
    }
    void TearDown() override {
        FinaliserMaquetteReleveEcran();
        LibererFichesOuvertes();
        TGestionnaireTypesInterlocuteur::Finaliser();
        EcoleDesMoyennes::TearDown();
    }
    static TFicheMaquetteReleve* F() { return FicheMaquetteReleve; }
    static TVyxStringList* L() { return F()->ListeModeles; }
    static QPoint Centre(int row) {
        vcl::TRect r;
        L()->RectangleCellule(0, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static void Cliquer(int row) { QTest::mouseClick(L()->Client(), Qt::LeftButton, {}, Centre(row)); }
    static void DoubleCliquer(int row) { QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre(row)); }
    // The grid row of a template's name.
    static int Ligne(const std::string& nom) {
        const std::vector<std::string> noms = MqrNoms();
        for (size_t i = 0; i < noms.size(); ++i)
            if (noms[i] == nom) return int(i) + L()->FixedRows();
        return -1;
    }
    static void Cocher(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void Photo(const char* nom) { F()->PanelModeles->grab().save(essai::DossierArtefacts() + "/" + nom + ".png"); }
};

// An administrator in modification mode: templates created from the creation row with the keyboard
// (trimmed, the 17th character dropped), a name in use refused whatever its case, a rename refused
// on a taken name and never offered on the standard template; the base read back holds them.
TEST_F(MaquetteReleveEcran, CreerEtNommer) {
    AfficherPanelMaquetteReleve(hote);
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(L()->FixedRows(), 2);
    EXPECT_TRUE(F()->OngletParametresReleve->isEnabled()) << "the standard template is selected";
    {
        test::RepondeurSaisie saisies({"  Sciences  ", "SCIENCES", "Lettres modernes1"});
        Cliquer(1);
        Cliquer(1);
        Cliquer(1);
    }
    EXPECT_EQ(MqrNoms(), (std::vector<std::string>{"Lettres modernes", "Sciences", "Standard"}));
    EXPECT_EQ(messages, std::vector<std::string>{"Ce nom existe d\xE9j\xE0 dans la liste."});
    messages.clear();
    {
        test::RepondeurSaisie saisies({"lettres MODERNES", "Physique"});
        DoubleCliquer(Ligne("Sciences"));
        DoubleCliquer(Ligne("Sciences"));
        DoubleCliquer(Ligne("Standard")); // no entry at all: the text would go to a next field
    }
    EXPECT_EQ(MqrNoms(), (std::vector<std::string>{"Lettres modernes", "Physique", "Standard"}));
    EXPECT_EQ(messages, std::vector<std::string>{"Ce nom existe d\xE9j\xE0 dans la liste."});
    Photo("maquette-releve-noms");

    essai::RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(MqrNoms(), (std::vector<std::string>{"Lettres modernes", "Physique", "Standard"}));
}

// Deleting with the Delete key: the standard template is refused with its message; another is
// deleted once confirmed, kept when the user says no.
TEST_F(MaquetteReleveEcran, Supprimer) {
    ASSERT_TRUE(MaquettesReleveCreer("Sciences"));
    AfficherPanelMaquetteReleve(hote);
    Cliquer(Ligne("Standard"));
    QTest::keyClick(L(), Qt::Key_Delete);
    EXPECT_EQ(messages, std::vector<std::string>{"La maquette standard ne peut pas \xEAtre supprim\xE9" "e."});
    messages.clear();
    reponse = vcl::mrNo;
    Cliquer(Ligne("Sciences"));
    QTest::keyClick(L(), Qt::Key_Delete);
    EXPECT_EQ(MqrNoms(), (std::vector<std::string>{"Sciences", "Standard"}));
    reponse = vcl::mrYes;
    Cliquer(Ligne("Sciences"));
    QTest::keyClick(L(), Qt::Key_Delete);
    EXPECT_EQ(MqrNoms(), std::vector<std::string>{"Standard"});
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(F()->OngletParametresReleve->isEnabled()) << "no row is selected any more";
    EXPECT_FALSE(F()->BtnPortrait->isEnabled());
}

// Options by mouse: each box its order; the service appraisals rule the sub-service box (and its
// value) and the preview's appraisal column; the name order follows the address; a click while an
// entry in place runs only ends it; the footer and the orientation turn the preview.
TEST_F(MaquetteReleveEcran, OptionsEtApercu) {
    ASSERT_TRUE(MaquettesReleveCreer("Sciences"));
    AfficherPanelMaquetteReleve(hote);
    Cliquer(Ligne("Sciences"));
    F()->OngletParametresReleve->setCurrentIndex(1);
    EXPECT_FALSE(F()->CheckBoxAppreciationSousService->isEnabled());
    EXPECT_TRUE(F()->ApercuAppreciations->isHidden());
    Cocher(F()->CheckBoxAppreciationService);
    EXPECT_TRUE(F()->CheckBoxAppreciationSousService->isEnabled());
    EXPECT_FALSE(F()->ApercuAppreciations->isHidden());
    Cocher(F()->CheckBoxAppreciationSousService);
    Cocher(F()->CheckBoxMoyenneDevoirs);
    MaquetteReleve r = MqrLue("Sciences");
    EXPECT_EQ(r.AfficherAppreciations, 1);
    EXPECT_EQ(r.AfficherAppreciationParSousService, 1);
    EXPECT_EQ(r.AfficherMoyenneDevoirs, 1);
    EXPECT_EQ(MqrLue("Standard").AfficherAppreciations, 0) << "only the selected template changes";
    Photo("maquette-releve-corps");
    Cocher(F()->CheckBoxAppreciationService);
    r = MqrLue("Sciences");
    EXPECT_EQ(r.AfficherAppreciations, 0);
    EXPECT_EQ(r.AfficherAppreciationParSousService, 0);
    EXPECT_FALSE(F()->CheckBoxAppreciationSousService->isEnabled());
    EXPECT_FALSE(F()->CheckBoxAppreciationSousService->isChecked());
    EXPECT_TRUE(F()->ApercuAppreciations->isHidden());

    // an entry in place elsewhere: the click ends it and changes nothing
    const TTestSaisieEnCours ancien = DefinirTestSaisieEnCours([] { return true; });
    Cocher(F()->CheckBoxDateDevoir);
    DefinirTestSaisieEnCours(ancien);
    FinSaisie = 0;
    EXPECT_EQ(MqrLue("Sciences").AfficherDate, 1);
    EXPECT_TRUE(F()->CheckBoxDateDevoir->isChecked());

    F()->OngletParametresReleve->setCurrentIndex(0);
    Cocher(F()->CheckBoxAdresseEnvoi);
    EXPECT_FALSE(F()->RadioButtonPrenomNom->isEnabled());
    Cocher(F()->CheckBoxAdresseEnvoi);
    ASSERT_TRUE(F()->RadioButtonPrenomNom->isEnabled());
    Cocher(F()->RadioButtonPrenomNom);
    EXPECT_EQ(MqrLue("Sciences").AfficherPrenomNom, 1);

    const QSize portrait = F()->VyxPanelApercu->size();
    EXPECT_GT(portrait.height(), portrait.width());
    EXPECT_NE(F()->PanelApercuEtab->y(), F()->PanelApercuEleve->y()) << "portrait: one above the other";
    QTest::mouseClick(F()->BtnPaysage, Qt::LeftButton);
    EXPECT_EQ(MqrLue("Sciences").OrientationPortrait, 0);
    EXPECT_EQ(F()->VyxPanelApercu->size(), portrait.transposed());
    EXPECT_EQ(F()->PanelApercuEtab->y(), F()->PanelApercuEleve->y()) << "landscape: side by side";
    EXPECT_LT(F()->PanelApercuEtab->x(), F()->PanelApercuEleve->x());
    EXPECT_TRUE(F()->ApercuPied->isHidden());
    F()->OngletParametresReleve->setCurrentIndex(3);
    Cocher(F()->CheckBoxAppreciationPiedReleve);
    EXPECT_FALSE(F()->ApercuPied->isHidden());
    Photo("maquette-releve-paysage");

    essai::RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    r = MqrLue("Sciences");
    EXPECT_EQ(r.OrientationPortrait, 0);
    EXPECT_EQ(r.AfficherAppreciationPiedDeReleve, 1);
    EXPECT_EQ(r.AfficherPrenomNom, 1);
    EXPECT_EQ(r.AfficherMoyenneDevoirs, 1);
}

// Who may change the transcript templates, whatever reaches the change: the Delete key on a row and
// an option's routine. An administrator in modification mode does; a secretary (no administrator),
// a consultation user and a teacher are refused with the message, nothing written; the head teacher
// of the class that uses a template changes its options when his profile allows it, never the list.
// The base written and read back keeps what was allowed.
TEST_F(MaquetteReleveEcran, DroitDeModifierLesMaquettes) {
    ASSERT_TRUE(MaquettesReleveCreer("Lettres"));
    ASSERT_TRUE(MaquettesReleveCreer("Sciences"));
    const uint32_t sciences = NumeroCourant(UniteMaquettesReleve());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierMaquetteReleveClasse(sciences));
    ASSERT_TRUE(ModifierProfPrincipal2Classe(p2));
    // the fixture's first teacher is the generic one: another named teacher, of no class
    ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
    const uint32_t p3 = NumeroCourant(UniteProfesseurs());
    for (uint32_t p : {p2, p3}) ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p));
    // their profile opens the transcript templates to a head teacher, as its screen would tick it
    SurEnregistrement(UniteAutorisationsProf(), LireEnregistrement<Professeur>(p2)->Autorisation, [] {
        AutorisationProfesseur r = AutorisationProfCourante();
        r.ModeEnseignant[46] = 1;
        ASSERT_TRUE(ModifierAutorisationProfesseur(r));
    });
    const uint8_t date = MqrLue("Sciences").AfficherDate;
    const std::string refus = TraduireCle("EcnAffMaquetteReleveModificationNonAutorisee");
    const struct {
        const char* nom;
        essai::UtilisateurNotes qui;
        std::vector<std::string> option, suppression;
        bool change, supprimee;
    } cas[] = {
        {"secr\xE9taire, pas administrateur", essai::Compte(essai::kSecretaire), {refus}, {refus}, false, false},
        // a list that offers no removal takes none from the Delete key, and says nothing
        {"utilisateur en consultation", essai::Compte(essai::kConsultation), {refus}, {}, false, false},
        {"professeur d'une autre classe", essai::Enseignant(p3), {refus}, {}, false, false},
        // the option changed once stays so for the supervisor after him
        {"professeur principal de la classe", essai::Enseignant(p2), {}, {}, true, false},
        {"superviseur", essai::Compte(essai::kSuperviseur), {}, {TraduireCle("EcnAffMaquetteReleveSuppressionConfirme")}, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        RetirerPanelMaquetteReleve();
        ASSERT_TRUE(connexion_.Connecter(c.qui));
        AfficherPanelMaquetteReleve(hote);
        // the option as its box's click reaches it, the box enabled or not
        Cliquer(Ligne("Sciences"));
        messages.clear();
        F()->CheckBoxDateDevoir->setChecked(!date);
        F()->CheckBoxClick(F()->CheckBoxDateDevoir);
        EXPECT_EQ(messages, c.option);
        EXPECT_EQ(MqrLue("Sciences").AfficherDate != date, c.change);
        EXPECT_EQ(F()->CheckBoxDateDevoir->isChecked(), MqrLue("Sciences").AfficherDate != 0) << "the box shows the template";
        // the Delete key on a row: the routine's refusal where the list offers the removal
        Cliquer(Ligne("Lettres"));
        messages.clear();
        QTest::keyClick(L(), Qt::Key_Delete);
        EXPECT_EQ(messages, c.suppression);
        EXPECT_EQ(Ligne("Lettres") < 0, c.supprimee);
    }
    RetirerPanelMaquetteReleve();
    essai::RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(MqrNoms(), (std::vector<std::string>{"Sciences", "Standard"}));
    EXPECT_NE(MqrLue("Sciences").AfficherDate, date);
}

// The pointer over a group box lights the part it governs, on the active tab's part only.
TEST_F(MaquetteReleveEcran, Surlignage) {
    AfficherPanelMaquetteReleve(hote);
    F()->OngletParametresReleve->setCurrentIndex(1);
    {
        const QPoint ici(40, 10);
        QMouseEvent mouvement(QEvent::MouseMove, ici, F()->GroupBoxDetailDevoirs->mapToGlobal(ici), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(F()->GroupBoxDetailDevoirs, &mouvement);
    }
    const QColor jaune(255, 255, 128), neutre = F()->palette().color(QPalette::Button);
    EXPECT_EQ(F()->ApercuNotes->Fond, jaune);
    EXPECT_EQ(F()->ApercuMatieres->Fond, QColor(Qt::white));
    EXPECT_EQ(F()->ApercuEntete->Fond, neutre);
    F()->MAJApercuBulletin(F()->GroupBoxEnTeteEts);
    EXPECT_EQ(F()->PanelApercuEtab->Fond, neutre) << "the header is not the active tab's part";
    F()->OngletParametresReleve->setCurrentIndex(0);
    F()->MAJApercuBulletin(F()->GroupBoxEnTeteEts);
    EXPECT_EQ(F()->PanelApercuEtab->Fond, jaune);
    EXPECT_EQ(F()->ApercuNotes->Fond, neutre);
    EXPECT_EQ(OngletMaquetteReleveCourant, 0);
    Photo("maquette-releve-surlignage");
}

// The subject-order tab docks the subject-order panel, shown while the transcript keeps an order
// of its own; choosing the report card's order hides it; leaving the page takes the panel back.
TEST_F(MaquetteReleveEcran, OrdreDesMatieres) {
    AfficherPanelMaquetteReleve(hote);
    QTabBar* barre = F()->OngletParametresReleve->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(2).center());
    ASSERT_TRUE(DefinitionOrdreMatiereOuverte());
    EXPECT_EQ(FicheDefinitionOrdreMatiere()->PanelPrincipal->parentWidget(), F()->PanelAffichageParametrageParMatiere);
    EXPECT_FALSE(F()->PanelAffichageParametrageParMatiere->isHidden());
    Cocher(F()->RBParametrageBulletin);
    EXPECT_EQ(MqrLue("Standard").AppliquerOrdreMatiereBulletin, 1);
    EXPECT_TRUE(F()->PanelAffichageParametrageParMatiere->isHidden());
    Cocher(F()->RBParametrageNiveau);
    EXPECT_EQ(MqrLue("Standard").AppliquerOrdreMatiereBulletin, 0);
    EXPECT_FALSE(F()->PanelAffichageParametrageParMatiere->isHidden());
    Photo("maquette-releve-ordre");
    RetirerPanelMaquetteReleve();
    EXPECT_FALSE(DefinitionOrdreMatiereOuverte());
    EXPECT_EQ(OngletMaquetteReleveCourant, 2);
}

// What each user is offered: in consultation mode or to a teacher, no creation row and one fixed
// row; a teacher changes only the template of a class he is head teacher of; the tab shown last
// comes back at the next showing.
TEST_F(MaquetteReleveEcran, SelonLUtilisateur) {
    ASSERT_TRUE(MaquettesReleveCreer("Sciences"));
    const uint32_t sciences = NumeroCourant(UniteMaquettesReleve());
    const uint32_t prof = p2;
    ASSERT_GT(prof, 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierMaquetteReleveClasse(sciences));
    ASSERT_TRUE(ModifierProfPrincipal2Classe(prof));

    ASSERT_TRUE(connexion_.Connecter(essai::kConsultation));
    AfficherPanelMaquetteReleve(hote);
    EXPECT_EQ(L()->FixedRows(), 1);
    EXPECT_EQ(L()->VyxOptions() & (AvecCreation | AvecSuppression | AvecModification), 0);
    F()->OngletParametresReleve->setCurrentIndex(3);
    RetirerPanelMaquetteReleve();

    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(prof));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(prof));
    AfficherPanelMaquetteReleve(hote);
    EXPECT_EQ(F()->OngletParametresReleve->currentIndex(), 3);
    EXPECT_EQ(L()->FixedRows(), 1);
    Cliquer(Ligne("Standard"));
    EXPECT_FALSE(F()->OngletParametresReleve->isEnabled());
    EXPECT_FALSE(F()->BtnPaysage->isEnabled());
    Cliquer(Ligne("Sciences"));
    EXPECT_TRUE(F()->OngletParametresReleve->isEnabled()) << "his class's template";
    EXPECT_TRUE(F()->BtnPaysage->isEnabled());
}

} // namespace
