// The report-card appraisals entered service by service, driven with the real keyboard and mouse in
// the report cards' entry sheet over the averages' small school: typed in place down the column,
// emptied (deleted), given to three pupils at once through the assistant, refused in a closed
// period on every path, the class's appraisal saved once by Enter, the groups view; the base saved,
// read back and shown again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "FichierEcoleEssai.h"
#include "GardeCrochet.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/GardesPorts.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/EcnAffBulletinClient.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EtatBase.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"

namespace essai {
namespace {

using namespace tvl;

// Answers each in-place appraisal editor with the next action, Escape once they are used up.
class SasFrappes {
public:
    using Action = std::function<void(QWidget* champ)>;
    explicit SasFrappes(std::deque<Action> actions) : actions_(std::move(actions)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
            if (!champ || champ->property("sasRepondu").toBool()) return;
            champ->setProperty("sasRepondu", true);
            ++ouverts;
            if (actions_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            Action a = actions_.front();
            actions_.pop_front();
            a(champ);
            QPointer<QWidget> reste(champ);
            QTimer::singleShot(500, [reste] {
                if (!reste) return;
                ADD_FAILURE() << "the editor stayed open";
                QTest::keyClick(reste.data(), Qt::Key_Escape);
            });
        });
        minuteur_.start(2);
    }
    int ouverts = 0;

private:
    std::deque<Action> actions_;
    QTimer minuteur_;
};

SasFrappes::Action SasTaper(const char* texte) {
    return [texte](QWidget* c) {
        QTest::keyClicks(c, QString::fromUtf8(texte));
        QTest::keyClick(c, Qt::Key_Return);
    };
}

// Pictures taken with the rights of a staff user in modification mode, who may enter every
// service's appraisals and the class's, with the assistant allowed.
class SaisieParService : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        BulletinsCreerParDefaut();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 2;
        b.Professeurs[0].Affichee = b.Professeurs[1].Affichee = 1;
        b.Professeurs[0].Libelle.Affecter("Acquis");
        b.Professeurs[1].Libelle.Affecter("Conseils");
        ASSERT_TRUE(BulletinModifier(b));
        AffichagePeriodes.PeriodeAffichee = 1;
        // the secretary: modification, every appraisal, the assistant allowed but switched off
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return 1;
        };
        disposition_.ClasseLargeur = disposition_.ClasseHauteur = 4;
        DispositionFenetrePrincipale = &disposition_;
        onglet = new QWidget;
        onglet->resize(1200, 600);
        onglet->show();
        QApplication::setActiveWindow(onglet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(onglet));
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        // the entry sheet's own tests leave it without views
        InscrireVuesSaisieBulletinClient();
        ActiverChoixVuesBulletin(onglet);
        ChoisirVueBulletin(kVueBulletinServicesClasses);
        ASSERT_TRUE(SaisieBulletinClientAffichee());
        Choisir(FR);
    }
    void TearDown() override {
        DesactiverChoixVuesBulletin();
        delete onglet;
        SelectionServices = {};
        SelectionRessources.Reinitialiser();
        EcoleDesMoyennes::TearDown();
    }
    void Choisir(uint32_t service) {
        SelectionServices.Services = {service};
        ActualiserSaisieBulletinClient(0);
        QApplication::processEvents();
    }
    TFicheBulletinClient* Fiche() { return FicheBulletinClient; }
    TVyxStringList* Liste() { return Fiche()->ListeBulletinClient->Liste; }
    int Ligne(uint32_t eleve, uint32_t service) {
        const auto& lignes = Fiche()->Contexte.Lignes;
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].EleveRecord == eleve && lignes[i].Service == service) return int(i);
        ADD_FAILURE() << "no row for pupil " << eleve;
        return 0;
    }
    QPoint Cellule(const char* colonne, uint32_t eleve, uint32_t service) {
        const int col = Liste()->LirePositionAfficheeColonne(Liste()->LireNumeroColonne(colonne)) - 1;
        const vcl::TRect r = Liste()->CalculerRectangleCellule(col, Fiche()->GrilleDeLigne(Ligne(eleve, service)));
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Apart from the previous click by more than the double-click interval.
    void Clic(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, m, p, QApplication::doubleClickInterval() + 50);
    }
    // The editor's loop runs inside the second press: its release, lost to the closed editor, is
    // given back so that the next click is a click.
    void DoubleClic(QPoint p) {
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, Qt::NoModifier, p, QApplication::doubleClickInterval() + 50);
        if (QGuiApplication::mouseButtons() & Qt::LeftButton) QTest::mouseRelease(Liste()->Client(), Qt::LeftButton, Qt::NoModifier, p);
    }
    // The pupil's appraisal of that kind in the base, "-" without one.
    std::string EnBase(uint32_t eleve, uint32_t service, int genre, uint32_t periode = 1) {
        if (!AppreciationTrouver(service, eleve, genre, classe, periode)) return "-";
        const Appreciation& a = AppreciationCourante();
        if (a.Supprime || a.Eleve != eleve || a.Service != service || a.Genre != genre || a.Classe != classe || a.Periode != periode)
            return "-";
        return a.Texte.Texte();
    }
    void Photo(const char* nom) {
        QApplication::processEvents();
        onglet->grab().save(DossierArtefacts() + "/" + nom + ".png");
    }
    void Cloturer(bool oui) {
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
        ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(oui));
    }

    QWidget* onglet = nullptr;
    std::vector<std::string> messages;
    GardeCrochet<AdministrationPourEcrans> admin_{AdministrationEcrans};
    GardeCrochet<AdministrationPourDonnees> donnees_{AdministrationDonnees};
    GardeCrochet<NotesPourEcrans> notes_{NotesEcrans};
    GardeCrochet<TProcAfficherMessage> messagesGarde_{ProcAfficherMessage};
    TDispositionFenetrePrincipale disposition_;
    GardeCrochet<TDispositionFenetrePrincipale*> dispositionGarde_{DispositionFenetrePrincipale};
    ConnexionNotes connexion_;
};

// French by class: typed in A's first block, Enter goes to his second block, then to B's first;
// Escape ends. An emptied cell deletes the appraisal. The title and the class figures.
TEST_F(SaisieParService, TypedDownTheListAndEmptied) {
    EXPECT_EQ(Fiche()->PanelTitreBulletinClient->Caption(),
              TraduireCle("EcnAffBulletinClientAppreciationPourLe") + " " + TraduireCle("EcnAffBulletinClientService") + " Francais");
    EXPECT_EQ(Fiche()->Panel1->Caption(), "13,48");
    ASSERT_EQ(Fiche()->Contexte.Lignes.size(), 3u);
    {
        SasFrappes frappes({SasTaper("Bon trimestre."), SasTaper("Continuer ainsi."), SasTaper("Des progres.")});
        DoubleClic(Cellule("ColAffichageAppreciation1", A, FR));
        EXPECT_EQ(frappes.ouverts, 4);
    }
    EXPECT_EQ(EnBase(A, FR, 1), "Bon trimestre.");
    EXPECT_EQ(EnBase(A, FR, 2), "Continuer ainsi.");
    EXPECT_EQ(EnBase(B, FR, 1), "Des progres.");
    EXPECT_EQ(EnBase(B, FR, 2), "-");
    EXPECT_TRUE(messages.empty());
    Photo("appreciations-service-classe");
    {
        SasFrappes frappes({[](QWidget* c) {
            QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClick(c, Qt::Key_Return);
        }});
        DoubleClic(Cellule("ColAffichageAppreciation1", A, FR));
    }
    EXPECT_EQ(EnBase(A, FR, 1), "-");
    EXPECT_EQ(EnBase(A, FR, 2), "Continuer ainsi.");
}

// An accented appraisal, long enough to wrap in its cell, is shown with its letters: the rows hold
// the lines in the base's code page, which put back together give the text.
TEST_F(SaisieParService, AccentedAppraisalShownAsWritten) {
    const std::string texte =
        "Tr\xE8s bon trimestre : \xE9l\xE8ve s\xE9rieux et r\xE9gulier, \xE0 l'\xE9" "coute, qui progresse \xE0 l'oral comme \xE0 l'\xE9" "crit.";
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, texte));
    Choisir(FR);
    const std::vector<std::string>& lignes = Fiche()->Contexte.Lignes[size_t(Ligne(A, FR))].Appreciations[0];
    ASSERT_GT(lignes.size(), 1u) << "the text is meant to wrap";
    std::string ensemble;
    for (const std::string& l : lignes) ensemble += (ensemble.empty() ? "" : " ") + l;
    EXPECT_EQ(ensemble, texte);
    // each line drawn in the cell: ink in the band of every line
    Photo("appreciations-service-accents");
    const int col = Liste()->LirePositionAfficheeColonne(Liste()->LireNumeroColonne("ColAffichageAppreciation1")) - 1;
    const vcl::TRect r = Liste()->CalculerRectangleCellule(col, Fiche()->GrilleDeLigne(Ligne(A, FR)));
    const QImage image = Liste()->Client()->grab().toImage();
    for (size_t k = 0; k < lignes.size(); ++k) {
        int encre = 0;
        const int haut = r.Top + 2 + int(k) * Fiche()->HauteurLigne;
        for (int y = haut; y < std::min(haut + Fiche()->HauteurLigne, r.Bottom); ++y)
            for (int x = r.Left; x < r.Right; ++x) encre += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(encre, 20) << "line " << k << " not drawn";
    }
}

// The assistant hands back one text, given to the three pupils selected (click, Shift+click) by the
// first block's button; a pupil's older text is replaced.
TEST_F(SaisieParService, OneAppraisalAssignedToThreePupils) {
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, 1, 1, "Ancien texte."));
    ASSERT_TRUE(CreerAppreciationGenerique(1, "Ensemble satisfaisant.", 0));
    const uint32_t generique = NumeroCourant(UniteAppreciationsGeneriques());
    int ouvertures = 0;
    NotesEcrans.OuvrirAssistantAppreciation = [&](bool& passer, bool& accepte, int32_t emplacement, bool general, uint8_t) {
        ++ouvertures;
        EXPECT_EQ(emplacement, 1);
        EXPECT_FALSE(general);
        ASSERT_TRUE(StockageAllerAuRecord(UniteAppreciationsGeneriques().Table(), generique));
        passer = false;
        accepte = true;
    };
    Choisir(FR);
    Liste()->setFocus();
    Clic(Cellule("ColNomEleve", A, FR));
    Clic(Cellule("ColNomEleve", C, FR), Qt::ShiftModifier);
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 3u);
    QToolButton* bouton = Fiche()->BoutonsAffectation[0];
    ASSERT_TRUE(bouton->isVisible());
    ASSERT_TRUE(bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton, Qt::NoModifier, QPoint(), QApplication::doubleClickInterval() + 50);
    EXPECT_EQ(ouvertures, 1);
    for (uint32_t e : {A, B, C}) EXPECT_EQ(EnBase(e, FR, 1), "Ensemble satisfaisant.") << e;
    EXPECT_EQ(EnBase(A, FR, 2), "-");
    Photo("appreciations-service-affectees");
}

// A period closed for the class: the cell, the assign button and the class's appraisal each beep
// with the closed-period message and write nothing; no editor opens.
TEST_F(SaisieParService, ClosedPeriodRefusedOnEveryPath) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Avant."));
    NotesEcrans.OuvrirAssistantAppreciation = [](bool& passer, bool& accepte, int32_t, bool, uint8_t) {
        ADD_FAILURE() << "no assistant in a closed period";
        passer = false;
        accepte = true;
    };
    Cloturer(true);
    Choisir(FR);
    const std::string cle = TraduireCle("EcnAffBulletinClientSaisieImpossiblePeriodeCloturee");
    {
        SasFrappes frappes({SasTaper("Apres.")});
        DoubleClic(Cellule("ColAffichageAppreciation1", A, FR));
        EXPECT_EQ(frappes.ouverts, 0);
    }
    EXPECT_EQ(messages.size(), 1u) << "the cell";
    Clic(Cellule("ColNomEleve", A, FR));
    ASSERT_TRUE(Fiche()->BoutonsAffectation[0]->isVisible());
    ASSERT_TRUE(Fiche()->BoutonsAffectation[0]->isEnabled());
    QTest::mouseClick(Fiche()->BoutonsAffectation[0], Qt::LeftButton, Qt::NoModifier, QPoint(), QApplication::doubleClickInterval() + 50);
    EXPECT_EQ(messages.size(), 2u) << "the assign button";
    QTest::mouseClick(Fiche()->MemoAppreciation->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(), QApplication::doubleClickInterval() + 50);
    QTest::keyClicks(Fiche()->MemoAppreciation, "Classe");
    QTest::keyClick(Fiche()->MemoAppreciation, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 3u);
    for (const std::string& m : messages) EXPECT_EQ(m, cle);
    EXPECT_EQ(EnBase(A, FR, 1), "Avant.");
    EXPECT_EQ(EnBase(0, FR, kGenreClasse), "-");
    EXPECT_TRUE(Fiche()->MemoAppreciation->isReadOnly());
    // Open again: the cell takes the text.
    Cloturer(false);
    messages.clear();
    {
        SasFrappes frappes({[](QWidget* c) {
            QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(c, "Apres.");
            QTest::keyClick(c, Qt::Key_Escape);
        }});
        DoubleClic(Cellule("ColAffichageAppreciation1", A, FR));
    }
    EXPECT_EQ(EnBase(A, FR, 1), "Avant.") << "Escape keeps the stored text";
    EXPECT_TRUE(messages.empty());
}

// The class's appraisal for the service: typed, Enter saves it and gives the list the focus,
// leaving does not save a second time; emptied and saved, it is deleted.
TEST_F(SaisieParService, ClassAppraisalSavedOnceByEnter) {
    QTest::mouseClick(Fiche()->MemoAppreciation->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(), QApplication::doubleClickInterval() + 50);
    QTest::keyClicks(Fiche()->MemoAppreciation, "Classe agreable");
    QTest::keyClick(Fiche()->MemoAppreciation, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(Fiche()->MemoAppreciation, "et active.");
    QTest::keyClick(Fiche()->MemoAppreciation, Qt::Key_Return);
    EXPECT_EQ(EnBase(0, FR, kGenreClasse), "Classe agreable\net active.");
    EXPECT_TRUE(Liste()->hasFocus()) << "Enter gives the list the focus";
    ASSERT_TRUE(AppreciationTrouver(FR, 0, kGenreClasse, classe, 1));
    const uint32_t record = NumeroCourant(UniteAppreciations());
    // A change from another path after Enter is not written by the leaving.
    Liste()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(Fiche()->EntreeVientDeSauver);
    ASSERT_TRUE(AppreciationTrouver(FR, 0, kGenreClasse, classe, 1));
    EXPECT_EQ(NumeroCourant(UniteAppreciations()), record);
    EXPECT_TRUE(messages.empty());
    Fiche()->MemoAppreciation->setFocus();
    Fiche()->MemoAppreciation->selectAll();
    QTest::keyClick(Fiche()->MemoAppreciation, Qt::Key_Delete);
    QTest::keyClick(Fiche()->MemoAppreciation, Qt::Key_Return);
    EXPECT_EQ(EnBase(0, FR, kGenreClasse), "-");
    // A user whose group may not enter the services' appraisals: the click beeps with its message
    // and the editor stays read-only.
    ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBSaisieAppProf}));
    Choisir(FR);
    QTest::mouseClick(Fiche()->MemoAppreciation->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(), QApplication::doubleClickInterval() + 50);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffBulletinClientSaisieImpossibleSurClasse"));
    EXPECT_TRUE(Fiche()->MemoAppreciation->isReadOnly());
}

// While the class appraisals are docked over the classes, the report-cards tab's print command
// offers no report card and starts no run; over the groups, and once the sheet is left, it offers
// them again (the secretary may print them).
TEST_F(SaisieParService, CommandeImprimerSansBulletinsPendantLesAppreciationsDeClasse) {
    GardeCrochet<int> onglet_{OngletCourant};
    GardeCrochet<int> vue_{VueRessourceCourante};
    OngletCourant = kOngletBulletins;
    int dialogues = 0;
    QTimer fermeur;
    QObject::connect(&fermeur, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<vcl::TForm*>(w); f && f->isVisible() && f->Modal()) {
                ++dialogues;
                f->SetModalResult(vcl::mrCancel);
            }
    });
    fermeur.start(20);
    // the view the sheet selects over the classes (no main window here to hold it)
    VueRessourceCourante = kVueRessourceClasses;
    EXPECT_FALSE(TesterImpressionBulletins(0, true));
    TesterImpressionBulletins(0, false);
    EXPECT_EQ(dialogues, 0) << "a run started from the class appraisals";
    struct Cas {
        const char* quoi;
        std::function<void()> faire;
        int vue;
    };
    const Cas cas[] = {
        {"over the groups", [] { ChoisirVueBulletin(kVueBulletinServicesGroupes); }, kVueRessourceGroupes},
        {"sheet left", [] { DesactiverChoixVuesBulletin(); }, kVueRessourceClasses},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.faire();
        VueRessourceCourante = c.vue;
        EXPECT_TRUE(TesterImpressionBulletins(0, true));
    }
}

// Two services chosen, none, one whose marking is off in the period, or no class: the list hides
// and the title says why.
TEST_F(SaisieParService, TitlesWithoutOneActiveService) {
    SelectionServices.Services = {FR, MA};
    ActualiserSaisieBulletinClient(0);
    EXPECT_EQ(Fiche()->PanelTitreBulletinClient->Caption(), "2 " + TraduireCle("EcnAffBulletinClientServiceSelectionnesPourImpression"));
    EXPECT_FALSE(Fiche()->PanelListeEleve->isVisible());
    SelectionServices.Services.clear();
    ActualiserSaisieBulletinClient(0);
    EXPECT_EQ(Fiche()->PanelTitreBulletinClient->Caption(), TraduireCle("EcnAffBulletinClientSelectionnezUnService"));
    ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
    ASSERT_TRUE(ModifierPeriodeActiveRelationPeriodeService(false));
    Choisir(FR);
    EXPECT_EQ(Fiche()->PanelTitreBulletinClient->Caption(),
              TraduireCle("EcnAffBulletinClientServiceNotationInactif") + " " + TraduireCle("TvlConstTrimestre1"));
    EXPECT_FALSE(Fiche()->PanelListeEleve->isVisible());
    EXPECT_TRUE(Fiche()->Contexte.Lignes.empty());
    SelectionRessources[kVueRessourceClasses].Vider();
    ActualiserSaisieBulletinClient(0);
    EXPECT_EQ(Fiche()->PanelTitreBulletinClient->Caption(), TraduireCle("EcnAffBulletinClientSelectionnezUneClasse"));
}

// The groups view (view 3) of the group's Latin: the class column, an appraisal typed for A filed
// under his class; then the base saved, read back and shown again.
TEST_F(SaisieParService, GroupsViewThenBaseReadBack) {
    ChoisirVueBulletin(kVueBulletinServicesGroupes);
    ASSERT_EQ(VueBulletinCourante, kVueBulletinServicesGroupes);
    SelectionRessources.Genre = kVueRessourceGroupes;
    SelectionRessources[kVueRessourceGroupes].Definir(std::vector<uint32_t>{groupe});
    Choisir(LAT);
    ASSERT_EQ(Fiche()->Contexte.Lignes.size(), 2u);
    EXPECT_TRUE(Liste()->EstColonneNommeeAffichee("ColNomClasse"));
    EXPECT_FALSE(Fiche()->MemoAppreciation->isVisible());
    {
        SasFrappes frappes({SasTaper("Latin solide."), [](QWidget* c) { QTest::keyClick(c, Qt::Key_Escape); }});
        DoubleClic(Cellule("ColAffichageAppreciation1", A, LAT));
    }
    EXPECT_EQ(EnBase(A, LAT, 1), "Latin solide.");
    Photo("appreciations-service-groupe");

    GardesPortsBase ports;
    QTemporaryDir dossier;
    ASSERT_NO_FATAL_FAILURE(::essai::EcrireEtLireFichierEcole(dossier, [] { DesactiverChoixVuesBulletin(); }, messages));
    EXPECT_EQ(EnBase(A, LAT, 1), "Latin solide.");
    AffichagePeriodes.PeriodeAffichee = 1;
    ActiverChoixVuesBulletin(onglet);
    ChoisirVueBulletin(kVueBulletinServicesGroupes);
    Choisir(LAT);
    ASSERT_TRUE(ContexteBulletinClientCourant);
    ASSERT_TRUE(bulletinclient::LignesBulletinClientTrouver(A, LAT));
    EXPECT_EQ(bulletinclient::LireAppreciationLigne(1), "Latin solide.");
    InitialiserEcritureBase();
    InitialiserChargementBase();
    InitialiserEnteteBase();
    ReinitialiserEtatBase();
}

// The evolution entered by hand (template mode 0) in the second trimester: "+" picked in the list
// under the cell is stored as kind 8 and shown; the empty choice deletes it.
TEST_F(SaisieParService, EvolutionPickedUnderTheCell) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), RecupererBulletinPeriodeDeClasse(classe, 2)));
    Bulletin b = BulletinCourant();
    b.Evolution = 1;
    b.ReferenceEvolution = 0;
    ASSERT_TRUE(BulletinModifier(b));
    AffichagePeriodes.PeriodeAffichee = 2;
    Choisir(FR);
    ASSERT_TRUE(Liste()->EstColonneNommeeAffichee("ColEvolution"));
    const auto choisir = [this](const char* signe) {
        // the pick list opens inside the double click: answered once it is shown
        QTimer attente;
        QObject::connect(&attente, &QTimer::timeout, [&attente, signe] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            attente.stop();
            for (QAction* a : menu->actions())
                if (a->data().toString() == QString::fromUtf8(signe)) {
                    menu->setActiveAction(a);
                    return QTest::keyClick(menu, Qt::Key_Return);
                }
            ADD_FAILURE() << "no choice " << signe;
            menu->close();
        });
        attente.start(5);
        DoubleClic(Cellule("ColEvolution", B, FR));
        EXPECT_FALSE(attente.isActive()) << "the pick list did not open";
    };
    choisir("+");
    ASSERT_TRUE(AppreciationTrouver(FR, B, kGenreEvolution, classe, 2));
    EXPECT_EQ(AppreciationCourante().Texte.Longueur, kEvolutionPlus);
    ASSERT_TRUE(bulletinclient::LignesBulletinClientTrouver(B, FR));
    EXPECT_EQ(bulletinclient::LireEvolutionLigne(), "+");
    choisir("");
    EXPECT_EQ(EnBase(B, FR, kGenreEvolution, 2), "-");
    ASSERT_TRUE(bulletinclient::LignesBulletinClientTrouver(B, FR));
    EXPECT_EQ(bulletinclient::LireEvolutionLigne(), "");
}

} // namespace
} // namespace essai
