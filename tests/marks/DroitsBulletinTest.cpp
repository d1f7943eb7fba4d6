// Who may do what on a pupil's report card, each user logged in through the login windows: the
// report-cards tab, the French appraisal (a third teacher's service), the Latin one (the head
// teacher's), the council's appraisal and the class's card, driven with the real mouse and
// keyboard. The base is then written and read back: what was refused left nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/EcnAffBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace essai {
namespace {

using namespace tvl;

// What became of a gesture: the cell refused it with the no-drop cursor and no editor, or the
// editor took the text and the base holds it.
enum class VerdictDroitsBulletin { Grisee, Faite };

// Answers the next in-place editor with the text and Enter, and the one the walk opens after it
// with Escape; counts the editors that opened.
class FrappeDroitsBulletin {
public:
    explicit FrappeDroitsBulletin(std::string texte) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this, texte] {
            TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
            if (!champ || champ->property("dbRepondu").toBool()) return;
            champ->setProperty("dbRepondu", true);
            if (++ouverts > 1) return QTest::keyClick(champ, Qt::Key_Escape);
            QTest::keyClicks(champ, QString::fromStdString(texte));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(2);
    }
    int ouverts = 0;

private:
    QTimer minuteur_;
};

enum class QuiDroitsBulletin { ProfesseurDuService, PrincipalSansAutres, PrincipalAvecAutres, Secretaire, SansBulletins, Superviseur, Consultation };

struct CasDroitsBulletin {
    const char* Nom;   // the picture's name too
    QuiDroitsBulletin Utilisateur;
    bool Onglet;       // the report-cards tab offered
    VerdictDroitsBulletin Francais;  // the third teacher's French
    VerdictDroitsBulletin Latin;     // the head teacher's Latin
    VerdictDroitsBulletin Conseil;   // heading 1, the council's
    bool CarteClasse;  // the class's card shown, else the red request to choose a pupil
};

const CasDroitsBulletin kCasDroitsBulletin[] = {
    // he teaches French but heads no class: the pupil's card is not his to write
    {"professeur-du-service", QuiDroitsBulletin::ProfesseurDuService, true, VerdictDroitsBulletin::Grisee, VerdictDroitsBulletin::Grisee, VerdictDroitsBulletin::Grisee, false},
    // the head teacher writes his own Latin and the council's, not his colleague's French...
    {"principal-sans-droit-autres", QuiDroitsBulletin::PrincipalSansAutres, true, VerdictDroitsBulletin::Grisee, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Faite, true},
    // ...unless his profile lets him change the other teachers' appraisals
    {"principal-avec-droit-autres", QuiDroitsBulletin::PrincipalAvecAutres, true, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Faite, true},
    // the council's appraisal is an administrator's
    {"secretaire", QuiDroitsBulletin::Secretaire, true, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Grisee, true},
    // no sheet of the report cards is his: no tab, no class card; what his group types stays his
    {"sans-bulletins", QuiDroitsBulletin::SansBulletins, false, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Grisee, false},
    {"superviseur", QuiDroitsBulletin::Superviseur, true, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Faite, VerdictDroitsBulletin::Faite, true},
    {"consultation", QuiDroitsBulletin::Consultation, true, VerdictDroitsBulletin::Grisee, VerdictDroitsBulletin::Grisee, VerdictDroitsBulletin::Grisee, true},
};

class DroitsBulletin : public EcoleDesMoyennes, public ::testing::WithParamInterface<CasDroitsBulletin> {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        InstallerInterlocuteurLocal();
        BulletinsCreerParDefaut();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 1;
        b.Professeurs[0].Affichee = 1;
        b.Pied[0].Affichee = 1;
        for (int k = 1; k < 7; ++k) b.Pied[k].Affichee = 0;
        ASSERT_TRUE(BulletinModifier(b));
        // French goes to a third teacher; the Latin teacher heads the class
        ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
        p3 = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), FR));
        Service s = ServiceCourant();
        s.Professeur = p3;
        ASSERT_TRUE(ModifierService(s));
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(p2));
        for (uint32_t p : {p2, p3}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
        ASSERT_TRUE(ProfilSansAutresProfesseurs());

        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return 1;
        };
        OngletCourant = kOngletBulletins;
        VueRessourceCourante = kVueRessourceClasses;
        OngletAppreciationsBulletinMemorise = 2;
        SelectionRessources.Reinitialiser();
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A});
        disposition_.ClasseLargeur = 5;
        disposition_.ClasseHauteur = 5;
        DispositionFenetrePrincipale = &disposition_;
        hote = new QWidget;
        hote->resize(1150, 700);
        hote->show();
        QApplication::setActiveWindow(hote);
        ASSERT_TRUE(QTest::qWaitForWindowActive(hote));
    }
    void TearDown() override {
        DesactiverAffichageBulletin();
        FinaliserAffichageBulletin();
        delete hote;
        SelectionRessources.Reinitialiser();
        TGestionnaireTypesInterlocuteur::Finaliser();
        EcoleDesMoyennes::TearDown();
    }

    // "Profil 3": "Profil 2" without the right to change the other teachers' appraisals.
    static bool ProfilSansAutresProfesseurs() {
        TTableStockage* t = UniteAutorisationsProf().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            if (AutorisationProfCourante().Libelle.Texte() != "Profil 2") continue;
            AutorisationProfesseur r = AutorisationProfCourante();
            r.ModeEnseignant[45] = 0;
            r.HorsLigne[10] = 0;
            return CreerAutorisationProfesseur("Profil 3", r.HorsLigne, r.ModeEnseignant, r.Web);
        }
        return false;
    }
    void Connecter(QuiDroitsBulletin qui) {
        switch (qui) {
        case QuiDroitsBulletin::ProfesseurDuService: ASSERT_TRUE(connexion_.ConnecterProfesseur(p3)); break;
        case QuiDroitsBulletin::PrincipalSansAutres:
            ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2, "Profil 3"));
            ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
            break;
        case QuiDroitsBulletin::PrincipalAvecAutres: ASSERT_TRUE(connexion_.ConnecterProfesseur(p2)); break;
        case QuiDroitsBulletin::Secretaire: ASSERT_TRUE(connexion_.Connecter(kSecretaire)); break;
        case QuiDroitsBulletin::SansBulletins:
            ASSERT_TRUE(connexion_.ConnecterSans(
                {Droit::SBAccesBulletin, Droit::SBModifParametrageBulletin, Droit::SBAutoriseVerifBull, Droit::SBImpBull}));
            break;
        case QuiDroitsBulletin::Superviseur: ASSERT_TRUE(connexion_.Connecter(kSuperviseur)); break;
        case QuiDroitsBulletin::Consultation: ASSERT_TRUE(connexion_.Connecter(kConsultation)); break;
        }
        // the assistant would answer in place of the editor
        AdministrationEcrans.ActiverAssistantAppreciation(false);
    }
    void Ouvrir() {
        ActiverAffichageBulletin(hote);
        ASSERT_TRUE(AffichageBulletinOuvert);
        F()->PanelBulletin->setGeometry(0, 0, hote->width(), hote->height());
        Rafraichir();
    }
    void Rafraichir() {
        ActualiserAffichageBulletin(0);
        QApplication::processEvents();
    }
    TFicheAffichageBulletin* F() { return FicheAffichageBulletin; }
    int RangDe(uint32_t service) {
        const TDonneesBulletin& d = DonneesAffichageBulletin();
        for (size_t i = 0; i < d.Services.size(); ++i)
            if (d.Services[i].Service == service) return int(i) + 1;
        ADD_FAILURE() << "no row for service " << service;
        return 1;
    }
    // The centre of a cell of the grid (a column of kNomsColonnesBulletin) or of the council list.
    QPoint CentreGrille(int row) {
        TVyxStringList* g = F()->BulletinEleve;
        const int col = g->LirePositionAfficheeColonne(g->LireNumeroColonne(kNomsColonnesBulletin[size_t(kColAppreciation1)])) - 1;
        const vcl::TRect r = g->CalculerRectangleCellule(col, row);
        return {(r.Left + r.Right) / 2, r.Top + 4};
    }
    QPoint CentreConseil() {
        const vcl::TRect r = F()->ListeAppreciationsGenerales->CalculerRectangleCellule(1, 0);
        return {(r.Left + r.Right) / 2, r.Top + 4};
    }
    // Double-clicks there and types the text into the editor if one opens; the verdict from the
    // editor and the cursor the mouse shows over the cell.
    VerdictDroitsBulletin Taper(TVyxStringList* liste, QPoint ou, const std::string& texte) {
        // from elsewhere first: a move to where the mouse already is sends nothing
        QTest::mouseMove(liste->Client(), QPoint(1, 1));
        QTest::mouseMove(liste->Client(), ou);
        const bool interdite = liste->Client()->cursor().shape() == Qt::ForbiddenCursor;
        FrappeDroitsBulletin frappe(texte);
        QTest::mouseDClick(liste->Client(), Qt::LeftButton, Qt::NoModifier, ou, QApplication::doubleClickInterval() + 50);
        QApplication::processEvents();
        EXPECT_NE(interdite, frappe.ouverts > 0) << texte << ": the cursor says what the double click does";
        QApplication::processEvents();
        return frappe.ouverts > 0 ? VerdictDroitsBulletin::Faite : VerdictDroitsBulletin::Grisee;
    }
    // The stored text of (kind, pupil A, class, period 1) for the service (0 the general ones).
    std::string EnBase(uint32_t service, int genre) {
        return AppreciationTrouver(service, A, genre, classe, 1) ? AppreciationCourante().Texte.Texte() : "-";
    }

    uint32_t p3 = 0;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    TDispositionFenetrePrincipale disposition_;
    GardeCrochet<TDispositionFenetrePrincipale*> dispositionGarde_{DispositionFenetrePrincipale};
    ConnexionNotes connexion_;
    GardeCrochet<DialoguesPourEcrans> dialogues_{DialoguesEcrans};
    GardeCrochet<TProcAfficherMessage> messagesGarde_{ProcAfficherMessage};
    GardeCrochet<int> onglet_{OngletCourant};
    GardeCrochet<int> vue_{VueRessourceCourante};
    GardeCrochet<int> ongletPied_{OngletAppreciationsBulletinMemorise};
};

TEST_P(DroitsBulletin, CeQueChacunPeutSurLeBulletin) {
    const CasDroitsBulletin& c = GetParam();
    Connecter(c.Utilisateur);
    if (HasFatalFailure()) return;
    EXPECT_EQ(RegistreCoquille().OngletAutorise(kOngletBulletins), c.Onglet) << "the report-cards tab";

    Ouvrir();
    ASSERT_EQ(F()->Mode, kModeBulletinEleve);
    EXPECT_EQ(Taper(F()->BulletinEleve, CentreGrille(RangDe(FR)), "Francais solide."), c.Francais) << "French";
    EXPECT_EQ(Taper(F()->BulletinEleve, CentreGrille(RangDe(LAT)), "Latin soigne."), c.Latin) << "Latin";
    ASSERT_EQ(F()->ListeAppreciationsGenerales->RowCount(), 1);
    EXPECT_EQ(Taper(F()->ListeAppreciationsGenerales, CentreConseil(), "Avis du conseil."), c.Conseil) << "council";
    EXPECT_TRUE(messages.empty()) << "the refusals are silent";
    QApplication::processEvents();
    hote->grab().save(DossierArtefacts() + "/droits-bulletin-" + c.Nom + ".png");

    SelectionRessources[kVueRessourceEleves].Vider();
    Rafraichir();
    if (c.CarteClasse) {
        EXPECT_EQ(F()->Mode, kModeBulletinClasse);
    } else {
        EXPECT_EQ(F()->Mode, kModeBulletinRequete);
        EXPECT_TRUE(F()->TitreRouge);
        EXPECT_EQ(win::FromQString(F()->PanelTitre->text()), TraduireCle("EcnAffBulletinSelectionnezEleve"));
    }

    DesactiverAffichageBulletin();
    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    const auto attendu = [](VerdictDroitsBulletin v, const char* texte) { return v == VerdictDroitsBulletin::Faite ? std::string(texte) : std::string("-"); };
    EXPECT_EQ(EnBase(FR, 1), attendu(c.Francais, "Francais solide."));
    EXPECT_EQ(EnBase(LAT, 1), attendu(c.Latin, "Latin soigne."));
    EXPECT_EQ(EnBase(0, 1), attendu(c.Conseil, "Avis du conseil."));
}

INSTANTIATE_TEST_SUITE_P(Utilisateurs, DroitsBulletin, ::testing::ValuesIn(kCasDroitsBulletin),
                         [](const ::testing::TestParamInfo<CasDroitsBulletin>& i) {
                             std::string n = i.param.Nom;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

} // namespace
} // namespace essai
