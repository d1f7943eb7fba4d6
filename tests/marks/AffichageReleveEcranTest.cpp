// The transcript of one pupil on its screen, over the averages' small school in T1 (French, maths
// with Ecrit and Oral, Latin in a group): the grid's columns and headers, the appraisals typed in
// place and emptied, an entry on a row of the maths group going to maths itself, a closed period
// refused, width class 1 without appraisals, two pupils giving the count, the general appraisal
// at the foot. The base is written and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <deque>
#include <tuple>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "marks/releves/EcnAffReleve.h"
#include "objectdb/Traduction.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/EssaiTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/services/ServicesParcours.h"
#include "dialogs/AffichagePeriode.h"
#include "controls/VclObDom.h"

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
    essai::ConnexionNotes connexion_;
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
        // the supervisor, an administrator: the transcript's general appraisal is his to type
        ASSERT_TRUE(connexion_.Connecter(essai::kSuperviseur));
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
    Photo("releve-eleve-saisie-administrateur");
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
    // Either the refusal or an entry shows what the double click did.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty() || ChampSaisieTexteRiche; }));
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

// Who may delete the foot's general appraisal, whatever reaches the routine: an administrator in
// modification mode, never in a closed period. For the others the Delete key does nothing and the
// routine itself refuses with the message; the base written and read back keeps what was allowed.
TEST_F(AffichageReleveEcran, SuppressionDuPiedSelonLeDroit) {
    ASSERT_TRUE(CreerAppreciation(A, classe, 0, kGenreReleve, 1, "Trimestre correct."));
    // the first profile does not open the general appraisals
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p2, "Profil 1"));
    const std::string refus = TraduireCle("EcnAffReleveAppreciationGeneraleNonAutorisee");
    const std::string cloture = TraduireCle("EcnAffReleveSaisieImpossiblePeriodeCloturee");
    const struct {
        const char* nom;
        essai::UtilisateurNotes qui;
        bool close;
        std::vector<std::string> touche, routine;
        bool supprimee;
    } cas[] = {
        {"secr\xE9taire, pas administrateur", essai::Compte(essai::kSecretaire), false, {}, {refus}, false},
        {"utilisateur en consultation", essai::Compte(essai::kConsultation), false, {}, {refus}, false},
        {"professeur sans les appr\xE9" "ciations g\xE9n\xE9rales", essai::Enseignant(p2), false, {}, {refus}, false},
        {"superviseur, p\xE9riode close", essai::Compte(essai::kSuperviseur), true, {cloture}, {cloture}, false},
        {"superviseur", essai::Compte(essai::kSuperviseur), false, {}, {}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        RetirerPanelReleveEleve();
        ASSERT_TRUE(connexion_.Connecter(c.qui));
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
        ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(c.close));
        AfficherPanelReleveEleve(hote, false);
        messages.clear();
        F()->CadreAppreciation->setFocus();
        QTest::keyClick(F()->CadreAppreciation, Qt::Key_Delete);
        EXPECT_EQ(messages, c.touche);
        EXPECT_EQ(AfrTexte(0, A, classe) == "<aucune>", c.supprimee);
        if (c.supprimee) continue;
        messages.clear();
        F()->CadreAppreciationSurSuppression();
        EXPECT_EQ(messages, c.routine);
        EXPECT_EQ(AfrTexte(0, A, classe), "Trimestre correct.");
    }
    RetirerPanelReleveEleve();
    essai::RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(AfrTexte(0, A, classe), "<aucune>");
}

// The cell of a named column on a row, in the grid's client coordinates.
vcl::TRect AfrCellule(TVyxStringList* l, const char* colonne, int row) {
    vcl::TRect r;
    l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, row, r);
    return r;
}
// Dark pixels of the image inside the rectangle.
int AfrSombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = std::max(0, r.top()); y <= r.bottom() && y < image.height(); ++y)
        for (int x = std::max(0, r.left()); x <= r.right() && x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 100;
    return n;
}

// The year as the average of the three trimesters, in the report card's order: maths and French in
// one grouping "Sciences", maths showing its teachers (P1, and P2 who teaches its oral). Seen by an
// administrator in modification mode. The rows of a service are one cell (no line between them in
// the subject and appraisal columns, the line still there between tests), the grouping's name
// stands upright in a strip left of the subjects, the maths cell writes both teachers (Oral's
// own under it, Ecrit's not, being the group's), and the
// period columns and their headers are on the periods' colours while the year's is white; the
// headers are twice as high, the trimesters' coefficients differing.
TEST_F(AffichageReleveEcran, CellulesFusionneesEtCouleursDesPeriodes) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), MaquetteReleveStandard()));
    for (bool (*option)(bool) : {&MaquetteReleveModifierAfficheMoyennesAnneeEtPeriode, &MaquetteReleveModifierAppliquerOrdreMatiereBulletin})
        ASSERT_TRUE(option(true));
    GrouperSciences(false);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MAO));
    Service oral = ServiceCourant();
    oral.Professeur = p2;
    ASSERT_TRUE(ModifierService(oral));

    // the periods' colours as the program starts with
    essai::GardeCrochet<std::array<uint32_t, 3>> couleurs{AffichagePeriodes.Couleurs};
    AffichagePeriodes.Couleurs = {0xE2A2E2, 0x56EFF8, 0xE2D2A2};
    AfficherPanelReleveEleve(hote, false);
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(Colonnes(), (std::vector<std::string>{"ColServices", "ColSousServices", "ColMoyenne", "ColMoyenne1", "ColMoyenne2",
                                                    "ColMoyenne3", "1", "2", "3", "4", "ColAppreciation"}));
    ASSERT_EQ(L()->RowCount(), 5);
    {
        ContexteReleve& x = ContexteAffichageReleve;
        std::string ordre;
        for (int r = 0; AllerLigneReleve(x, r); ++r) ordre += LibelleMatiereLigneReleve(x, r, false) + " ";
        EXPECT_EQ(ordre, "Maths Maths Maths Francais Latin ");
    }
    Photo("releve-eleve-regroupement-periodes-administrateur");
    const QImage image = L()->Client()->grab().toImage();
    const int pas = L()->ListLineWidth();
    // between Maths and Ecrit (rows 0 and 1), between Ecrit and Oral (1 and 2): no line across the
    // subject or the appraisal; the line stays under the test columns and between Oral and French
    for (const auto& [colonne, rangee, ligne] : {std::tuple{"ColServices", 0, false}, std::tuple{"ColServices", 1, false},
                                                 std::tuple{"ColAppreciation", 0, false}, std::tuple{"1", 0, true},
                                                 std::tuple{"ColAppreciation", 2, true}}) {
        const vcl::TRect r = AfrCellule(L(), colonne, rangee);
        const int largeur = r.Width() / 2;
        int grises = 0;
        for (int x = r.Right - largeur; x < r.Right - 2; ++x) grises += qGray(image.pixel(x, r.Bottom + pas / 2)) < 240;
        EXPECT_EQ(grises > largeur / 2, ligne) << colonne << " under row " << rangee;
    }
    // the grouping's strip: its black edge over maths and French, none on Latin; its name written
    const vcl::TRect maths = AfrCellule(L(), "ColServices", 0), latin = AfrCellule(L(), "ColServices", 4);
    const int bord = maths.Left + maths.Width() / 8;
    for (int row = 0; row < 4; ++row) {
        const vcl::TRect r = AfrCellule(L(), "ColServices", row);
        EXPECT_LT(qGray(image.pixel(bord, (r.Top + r.Bottom) / 2)), 60) << "strip edge on row " << row;
    }
    EXPECT_GT(qGray(image.pixel(bord, (latin.Top + latin.Bottom) / 2)), 200);
    const vcl::TRect francais = AfrCellule(L(), "ColServices", 3);
    EXPECT_GT(AfrSombres(image, QRect(maths.Left + 1, maths.Top, bord - maths.Left - 2, francais.Bottom - maths.Top)), 20);
    // maths' cell: its name, then P1's and P2's lines
    const int h = 16;
    for (int k : {1, 2}) {
        const QRect bande(bord + 2, maths.Top + 2 + h + 2 + (k - 1) * h, maths.Right - bord - 4, h - 2);
        EXPECT_GT(AfrSombres(image, bande), 10) << "teacher line " << k;
    }
    // under a sub-subject, its teacher only when he is not the group's: none under Ecrit, P2 under Oral
    for (const auto& [rangee, professeur] : {std::pair{1, false}, std::pair{2, true}}) {
        const vcl::TRect r = AfrCellule(L(), "ColSousServices", rangee);
        EXPECT_EQ(AfrSombres(image, QRect(r.Left + 2, r.Top + h + 3, r.Width() - 4, h - 2)) > 10, professeur) << "row " << rangee;
    }
    // colours: the year white, T1 to T3 on theirs, cell and header alike
    auto fond = [&](const char* colonne) {
        const vcl::TRect r = AfrCellule(L(), colonne, 0);
        return image.pixel(r.Left + 2, r.Bottom - 3) & 0xFFFFFF;
    };
    EXPECT_EQ(fond("ColMoyenne"), 0xFFFFFFu);
    QLabel* titres[] = {F()->TitreM1, F()->TitreM2, F()->TitreM3};
    for (int p = 1; p <= 3; ++p) {
        const QColor attendue = vcl::ToQColor(vcl::TColor(AffichagePeriodes.Couleurs[size_t(p - 1)]));
        EXPECT_EQ(fond(("ColMoyenne" + std::to_string(p)).c_str()), attendue.rgb() & 0xFFFFFF) << "T" << p;
        EXPECT_FALSE(titres[p - 1]->isHidden());
        EXPECT_EQ(titres[p - 1]->palette().color(QPalette::Window), attendue) << "T" << p;
        // T3 counts twice: each header gives its coefficient under its name
        EXPECT_EQ(titres[p - 1]->text().toStdString(), "T" + std::to_string(p) + (p == 3 ? "\n2,00" : "\n1,00"));
    }
}

// In the pupil file the screen docks the period chooser beside its title; the second trimester
// picked with the keyboard shows that trimester's marks; leaving the tab undocks it. The picture is
// taken with an administrator's rights in modification mode.
TEST_F(AffichageReleveEcran, ChoixDePeriodeDansLaFiche) {
    ASSERT_FALSE(PanelPeriodeAncre());
    AfficherPanelReleveEleve(hote, true);
    ASSERT_NE(F(), nullptr);
    ASSERT_TRUE(PanelPeriodeAncre());
    ASSERT_NE(FicheAffichagePeriode, nullptr);
    EXPECT_EQ(FicheAffichagePeriode->PanelPeriode->parentWidget(), F()->PanelPeriode);
    EXPECT_FALSE(F()->PanelPeriode->isHidden());
    EXPECT_GE(F()->PanelTitre->x(), F()->PanelPeriode->x() + F()->PanelPeriode->width()) << "the title after the chooser";
    EXPECT_LT(F()->PanelTitre->geometry().right(), F()->BtnParam->x()) << "the title up to the buttons, not under them";
    EXPECT_EQ(ContexteAffichageReleve.Periode, 1u);
    TListeCalendrier* choix = FicheAffichagePeriode->CBPeriode;
    int t2 = -1;
    for (int i = 0; i < choix->count(); ++i)
        if (choix->itemText(i).contains("2")) t2 = i;
    ASSERT_GE(t2, 0);
    choix->setFocus();
    while (choix->currentIndex() != t2) {
        const int avant = choix->currentIndex();
        QTest::keyClick(choix, choix->currentIndex() < t2 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(choix->currentIndex(), avant);
    }
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u);
    ActualiserPanelReleveEleve();
    EXPECT_EQ(ContexteAffichageReleve.Periode, 2u);
    EXPECT_EQ(ContexteAffichageReleve.NbNotesMax, 1) << "one test a service in T2";
    Photo("releve-fiche-eleve-t2-administrateur");
    RetirerPanelReleveEleve();
    EXPECT_FALSE(PanelPeriodeAncre());
}

// The photo button, clicked with the mouse by a user who may see photos: the floating window opens
// on the transcript's slot and the slot is wanted from then on; clicked again, it closes; the
// window goes with the screen.
TEST_F(AffichageReleveEcran, BoutonPhoto) {
    essai::GardeCrochet<std::array<EmplacementPhoto, kNombreEmplacementsPhoto>> emplacements{EmplacementsPhoto};
    EmplacementsPhoto = {};
    AfficherPanelReleveEleve(hote, false);
    ASSERT_NE(F(), nullptr);
    ASSERT_TRUE(FenetrePhotoExiste());
    EXPECT_FALSE(F()->BtnPhoto->isHidden());
    EXPECT_TRUE(F()->BtnPhoto->isEnabled());
    EXPECT_FALSE(FenetrePhoto()->isVisible());
    QTest::mouseClick(F()->BtnPhoto, Qt::LeftButton);
    EXPECT_TRUE(EmplacementsPhoto[1].Affichee);
    EXPECT_TRUE(FenetrePhoto()->isVisible());
    EXPECT_EQ(FenetrePhoto()->Emplacement, 1);
    // another pupil: the window stays on the slot, the button down
    ElevesCourants() = {B};
    ActualiserPanelReleveEleve();
    EXPECT_TRUE(FenetrePhoto()->isVisible());
    EXPECT_TRUE(F()->BtnPhoto->isChecked());
    QTest::mouseClick(F()->BtnPhoto, Qt::LeftButton);
    EXPECT_FALSE(EmplacementsPhoto[1].Affichee);
    EXPECT_FALSE(FenetrePhoto()->isVisible());
    RetirerPanelReleveEleve();
    EXPECT_FALSE(FenetrePhotoExiste());
}

} // namespace
