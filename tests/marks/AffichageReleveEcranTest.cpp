// The transcript of one pupil on its screen, over the averages' small school in T1 (French, maths
// with Ecrit and Oral, Latin in a group): the grid's columns and headers, the appraisals typed in
// place and emptied, an entry on a row of the maths group going to maths itself, a closed period
// refused, width class 1 without appraisals, two pupils giving the count, the general appraisal
// at the foot. The base is written and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/releves/EcnAffReleve.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/DonneesReleve.h"
#include "tables/EssaiTables.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TvlAppreciation.h"
#include "tables/TvlMaquetteReleve.h"
#include "tables/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

// Each new rich-text field gets the next text typed over its content and Return; then Escape.
class AfrRepondeur {
public:
    explicit AfrRepondeur(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const QString t = QString::fromLatin1(textes_.front().c_str());
            textes_.pop_front();
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            for (const QChar c : t) {
                if (c.unicode() < 0x80) {
                    QTest::keyClick(champ, c.toLatin1());
                    continue;
                }
                QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(champ, &appui);
            }
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

std::string AfrTexte(uint32_t service, uint32_t eleve, uint32_t classe) {
    if (!AppreciationTrouver(service, eleve, kGenreReleve, classe, 1)) return "<aucune>";
    std::string t;
    AppreciationTexteCourant(false, t);
    return t;
}

class AffichageReleveEcran : public essai::EcoleDesMoyennes {
protected:
    essai::GardeCrochet<AdministrationPourEcrans> droits_{AdministrationEcrans};
    essai::GardeCrochet<AdministrationPourDonnees> droitsDonnees_{AdministrationDonnees};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    TDispositionFenetrePrincipale disposition;
    QWidget fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        essai::InstallerInterlocuteurLocal();
        MaquettesReleveCreerParDefaut();
        ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, MaquetteReleveStandard()));
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), MaquetteReleveStandard()));
        for (bool (*option)(bool) : {&MaquetteReleveModifierAfficherAppreciations, &MaquetteReleveModifierAfficherMoyenneDevoirs,
                                     &MaquetteReleveModifierAfficheMoyennesInfEtSup,
                                     &MaquetteReleveModifierAfficherAppreciationPiedDeReleve})
            ASSERT_TRUE(option(true));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        AdministrationEcrans.AccesModification = [] { return true; };
        AdministrationEcrans.AutoriseSaisieAppreciationsGenerales = [] { return true; };
        AdministrationDonnees.SaisieAppreciationService = [](uint32_t, uint32_t, uint32_t) { return true; };
        disposition.ClasseLargeur = 6;
        disposition.ClasseHauteur = 6;
        DispositionFenetrePrincipale = &disposition;
        AffichagePeriodes.PeriodeAffichee = 1;
        CalculerDatesPeriodeAffichee(AffichagePeriodes.Selection);
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        ElevesCourants() = {A};
        fenetre.resize(1200, 640);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1200, 640);
        fenetre.show();
    }
    void TearDown() override {
        FinaliserAffichageReleveEcran();
        LibererFichesOuvertes();
        ElevesCourants().clear();
        SelectionRessources[kVueRessourceClasses].Vider();
        TGestionnaireTypesInterlocuteur::Finaliser();
        EcoleDesMoyennes::TearDown();
    }
    static TFicheAffichageReleve* F() { return FicheAffichageReleve; }
    static TVyxStringList* L() { return F()->ListeReleve; }
    static QPoint Centre(const char* colonne, int row) {
        vcl::TRect r;
        L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static void Saisir(int row) { QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColAppreciation", row)); }
    static std::vector<std::string> Colonnes() {
        std::vector<std::string> v;
        for (int i = 1; i <= L()->LireNombreColonnes(); ++i)
            if (L()->EstColonneAffichee(L()->LireNumeroColonneAffichee(i))) v.push_back(L()->LireNomColonneAffichee(i));
        return v;
    }
    void Photo(const char* nom) { F()->PanelReleveDeNotes->grab().save(essai::DossierArtefacts() + "/" + nom + ".png"); }
};

// Pupil A's transcript, seen by an administrator in modification mode: its columns and headers,
// one row per line, his name in the title.
TEST_F(AffichageReleveEcran, Grille) {
    AfficherPanelReleveEleve(hote, false);
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(Colonnes(), (std::vector<std::string>{"ColServices", "ColSousServices", "ColMoyenne", "ColMoyenneInf", "ColMoyenneSup",
                                                    "1", "2", "3", "4", "ColAppreciation"}));
    EXPECT_EQ(L()->RowCount(), 5);
    EXPECT_FALSE(F()->TitreM0->isHidden());
    EXPECT_FALSE(F()->TitreMinf->isHidden());
    EXPECT_TRUE(F()->TitreM1->isHidden());
    EXPECT_EQ(F()->PanelTitre->text().toStdString().rfind("Relevé de notes de A", 0), 0u);
    EXPECT_FALSE(F()->CadreAppreciation->isHidden());
    EXPECT_TRUE(F()->PanelComplements->isHidden()) << "neither absences nor lateness in the template";
    EXPECT_EQ(ContexteReleveCourant, nullptr) << "the screen's context is pointed at only while it works";
    // the cells are drawn from the screen's own transcript: French's name and average show
    const QImage image = L()->Client()->grab().toImage();
    for (const char* colonne : {"ColServices", "ColMoyenne"}) {
        vcl::TRect r;
        L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1, 0, r);
        int sombres = 0;
        for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
            for (int x = r.Left + 1; x < r.Right - 1; ++x) sombres += qGray(image.pixel(x, y)) < 100;
        EXPECT_GT(sombres, 10) << colonne;
    }
    Photo("releve-eleve-administrateur");

    // two pupils: the count, for the printing
    ElevesCourants() = {A, B};
    ActualiserPanelReleveEleve();
    EXPECT_TRUE(F()->PanelGrille->isHidden());
    EXPECT_EQ(F()->PanelTitre->text().toStdString(), "2 élèves sélectionnés pour l'impression");
    ElevesCourants().clear();
    ActualiserPanelReleveEleve();
    EXPECT_EQ(F()->PanelTitre->text().toStdString(), "Sélectionnez un élève");
}

// French's appraisal typed in place and emptied; an entry on Ecrit, inside the maths group whose
// appraisal is not detailed by sub-service, writes maths' own appraisal. Read back from the base.
TEST_F(AffichageReleveEcran, SaisieEnPlace) {
    AfficherPanelReleveEleve(hote, false);
    {
        AfrRepondeur r({"Bon travail."});
        Saisir(0);
    }
    EXPECT_EQ(AfrTexte(FR, A, classe), "Bon travail.");
    {
        AfrRepondeur r({"Des efforts en maths."});
        Saisir(2);
    }
    EXPECT_EQ(AfrTexte(MA, A, classe), "Des efforts en maths.");
    EXPECT_EQ(AfrTexte(MAE, A, classe), "<aucune>");
    Photo("releve-eleve-saisie");
    {
        AfrRepondeur r({""});
        Saisir(0);
    }
    EXPECT_EQ(AfrTexte(FR, A, classe), "<aucune>");
    EXPECT_TRUE(messages.empty());

    essai::RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(AfrTexte(MA, A, classe), "Des efforts en maths.");
    EXPECT_EQ(AfrTexte(FR, A, classe), "<aucune>");
}

// The appraisals of T1 closed for 3A: a double click beeps and says why; nothing opens.
TEST_F(AffichageReleveEcran, PeriodeCloturee) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
    AfficherPanelReleveEleve(hote, false);
    AfrRepondeur r({"Ne doit pas passer."});
    Saisir(0);
    QTest::qWait(30);
    EXPECT_EQ(ChampSaisieTexteRiche.data(), nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"La saisie des appr\xE9" "ciations est impossible : la p\xE9riode est cl\xF4tur\xE9" "e pour cette classe."});
    EXPECT_EQ(AfrTexte(FR, A, classe), "<aucune>");
}

// Width class 1: no room for the appraisals.
TEST_F(AffichageReleveEcran, ClasseDeLargeurUn) {
    disposition.ClasseLargeur = 1;
    AfficherPanelReleveEleve(hote, false);
    EXPECT_FALSE(L()->EstColonneNommeeAffichee("ColAppreciation"));
    disposition.ClasseLargeur = 2;
    ActualiserPanelReleveEleve();
    EXPECT_TRUE(L()->EstColonneNommeeAffichee("ColAppreciation"));
}

// The general appraisal at the foot: typed after a double click, deleted with the Delete key.
TEST_F(AffichageReleveEcran, AppreciationDuPied) {
    AfficherPanelReleveEleve(hote, false);
    {
        AfrRepondeur r({"Trimestre correct."});
        QTest::mouseDClick(F()->CadreAppreciation, Qt::LeftButton, {}, QPoint(60, 40));
    }
    EXPECT_EQ(AfrTexte(0, A, classe), "Trimestre correct.");
    EXPECT_EQ(F()->TexteCadreAppreciation->text().toStdString(), "Trimestre correct.");
    F()->CadreAppreciation->setFocus();
    QTest::keyClick(F()->CadreAppreciation, Qt::Key_Delete);
    EXPECT_EQ(AfrTexte(0, A, classe), "<aucune>");
}

} // namespace
