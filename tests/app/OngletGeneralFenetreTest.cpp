// The general lists tab of the settings dialog, opened from the settings menu (or as another screen
// opens it) by the supervisor logged in with the profiles file, and driven with the mouse and the
// keyboard: a level created, refused when blank or already there, counted by the purge button and
// purged; a discipline created in two steps, or not at all when left after its code; deletions of a
// used level and of a default stream refused with their message. The base is then saved, closed and
// read again from its file.
#include "Artefacts.h"
#include "PageIdentiteEleve.h"
#include "ParametresFenetreEssai.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "admin/settings/OngletGeneral.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/RepondeurSaisie.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

TVyxStringList* Liste() { return FicheParametre->ListeArticles->Liste; }
QPoint Centre(int col, int row) {
    vcl::TRect r;
    Liste()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void Cliquer(int col, int row) { QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(col, row)); }
void DoubleCliquer(int col, int row) { QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Centre(col, row)); }

// The grid row of a record of the list shown: titles and creation row, then the records in label
// order, the levels without their first.
int Ligne(uint32_t numero) {
    TTableStockage* t = TableDuGenre(FicheParametre->Genre);
    TPositionSauvee p(t);
    return int(StockagePositionDuRecord(t, numero, 2) - SautDuGenre(FicheParametre->Genre)) + Liste()->FixedRows() - 1;
}
uint32_t Niveau(const std::string& nom) {
    TPositionSauvee p(UniteNiveaux().Table());
    return NiveauxTrouverParNom(nom) ? StockageNumeroRecordCourant(UniteNiveaux().Table()) : 0;
}
uint32_t Discipline(const std::string& code) {
    TPositionSauvee p(UniteDisciplines().Table());
    return DisciplinesChercherParCode(code) ? StockageNumeroRecordCourant(UniteDisciplines().Table()) : 0;
}
void Image(QWidget* w, const char* nom) {
    QDir().mkpath(essai::DossierArtefacts());
    w->grab().save(essai::DossierArtefacts() + "/" + nom + ".png", "PNG");
}
// The next entry field gets the text and Return; true when an entry is still open after that (the
// same field or a new one), which is then left with Escape.
bool EntreeRestee(const std::string& texte, const std::function<void()>& geste) {
    int etape = 0;
    bool restee = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        TChampsSaisieSimple* c = ChampSaisieSimple.data();
        if (!c || !c->isVisible() || etape == 2) return;
        if (etape++ == 0) {
            c->selectAll();
            QTest::keyClicks(c, QString::fromLatin1(texte.c_str()));
            QTest::keyClick(c, Qt::Key_Return);
            return;
        }
        restee = true;
        QTest::keyClick(c, Qt::Key_Escape);
    });
    t.start(5);
    geste();
    return restee;
}
std::string Legende() { return FicheParametre->LabelArticles->text().toStdString(); }
std::string LibellePurge() {
    uint32_t n = 0;
    return FicheParametre->LibellePurge(n);
}

class OngletGeneralFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    // `pendant` runs inside the dialog's modal loop; the dialog is closed after it.
    void Pendant(std::function<void(TFicheParamGeneraux*)> pendant, bool& vu) {
        vu = false;
        QTimer::singleShot(0, [&vu, pendant] {
            TFicheParamGeneraux* d = FicheParamGeneraux;
            ASSERT_NE(d, nullptr);
            vu = true;
            pendant(d);
            if (FicheParamGeneraux && FicheParamGeneraux->isVisible()) QTest::mouseClick(FicheParamGeneraux->BtnFermer, Qt::LeftButton);
        });
    }
    void EnregistrerEtRouvrir(const QTemporaryDir& dossier) { EnregistrerFermerRouvrir(dossier.filePath("Listes.TVL").toStdString()); }
};

TEST_F(OngletGeneralFenetre, UnNiveauCreeRefuseCompteEtPurge) {
    const uint32_t niveaux = UniteNiveaux().Compter();
    std::optional<test::RepondeurSaisie> saisies;
    ChoisirDansLeMenu("CmdParametresGeneraux", [&](TFicheParamGeneraux* d) {
        ASSERT_NE(FicheParametre, nullptr);
        EXPECT_TRUE(d->Hotes[opGeneraux]->isAncestorOf(FicheParametre->PanelParametres));
        EXPECT_EQ(FicheParametre->Genre, sgNiveaux);
        // the first level in label order (the empty one) is neither listed nor counted
        const std::string n = std::to_string(niveaux - 1);
        EXPECT_EQ(Legende(), TraduireCle("EcnParametreNiveaux") + " : " + n + " / " + n);
        // the built-in levels cannot be purged: none counted, the plural caption, disabled
        EXPECT_EQ(LibellePurge(), TraduireCle("EcnParametreSupprimerNiveauxNonUtilises"));
        EXPECT_FALSE(FicheParametre->BtnPurgerArticles->isEnabled());

        saisies.emplace(std::deque<std::string>{"ZNIV"});
        Cliquer(0, 1); // created
        ASSERT_NE(Niveau("ZNIV"), 0u);
        // blank: the entry stays open, and once left nothing is created
        saisies.reset();
        EXPECT_TRUE(EntreeRestee("   ", [] { Cliquer(0, 1); }));
        EXPECT_EQ(UniteNiveaux().Compter(), niveaux + 1);
        EXPECT_EQ(LibellePurge(), TraduireCle("EcnParametreSupprimerNiveauNonUtilise"));
        EXPECT_TRUE(FicheParametre->BtnPurgerArticles->isEnabled());
        saisies.emplace(std::deque<std::string>{"ZNIV", "YNIV", "XNIV", "6EME"});
        Cliquer(0, 1); // a name already there: the entry stays open for a new one
        EXPECT_NE(Niveau("YNIV"), 0u);
        Cliquer(0, 1);
        EXPECT_EQ(LibellePurge(), TraduireCle("EcnParametreSupprimerLes") + " 3 " + TraduireCle("EcnParametreNiveauxNonUtilises"));
        // a built-in level cannot be renamed
        DoubleCliquer(0, Ligne(Niveau(TraduireCle("TvlNiveau6EME"))));
        Image(d, "onglet-general-niveaux");
        // the purge asked, then done
        reponses = {int(vcl::mrYes)};
        QTest::mouseClick(FicheParametre->BtnPurgerArticles, Qt::LeftButton);
        EXPECT_EQ(Niveau("ZNIV"), 0u);
        EXPECT_EQ(Niveau("YNIV"), 0u);
        EXPECT_FALSE(FicheParametre->BtnPurgerArticles->isEnabled());
    });
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnParametreLibelleDejaDansListe"),
                                                  TraduireCle("EcnParametreNiveauNonModifiable"),
                                                  TraduireCle("EcnParametreConfirmerSuppressionNiveaux")}));
    // the sixth answer (the built-in name) was never asked: the built-in level was refused first
    EXPECT_EQ(saisies->Reponses(), 3);
    EXPECT_EQ(UniteNiveaux().Compter(), niveaux);
}

TEST_F(OngletGeneralFenetre, UneDisciplineCreeeEnDeuxTempsEtEnregistree) {
    test::RepondeurSaisie saisies({"MATH", "Mathematiques", "MATH", "HIST"});
    bool vu = false;
    Pendant([&](TFicheParamGeneraux*) {
        ASSERT_NE(FicheParametre, nullptr);
        EXPECT_EQ(FicheParametre->Genre, sgDisciplines);
        EXPECT_FALSE(FicheParametre->PanelFondCommentaire->isVisible());
        Cliquer(0, 1); // code then label
        ASSERT_NE(Discipline("MATH"), 0u);
        // a code already there refused, then a new code left without its label: nothing created
        Cliquer(0, 1);
        EXPECT_EQ(Discipline("HIST"), 0u);
        Image(FicheParamGeneraux, "onglet-general-disciplines");
    }, vu);
    // as the teachers' discipline chooser opens it: a fresh tab selects nothing and answers 0
    EXPECT_EQ(OuvrirParametresGeneraux(opGeneraux, sgDisciplines), 0);
    EXPECT_TRUE(vu);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreCodeDejaDansListe")});
    EXPECT_EQ(Discipline("HIST"), 0u);

    QTemporaryDir dossier;
    EnregistrerEtRouvrir(dossier);
    const uint32_t maths = Discipline("MATH");
    ASSERT_NE(maths, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteDisciplines().Table(), maths));
    EXPECT_EQ(DisciplineCourante().Libelle.Texte(), "Mathematiques");
    EXPECT_EQ(UniteDisciplines().Compter(), 1u);
}

TEST_F(OngletGeneralFenetre, LesSuppressionsRefuseesLaissentTout) {
    // a built-in level that a class uses: its use is told first
    const uint32_t sixieme = Niveau(TraduireCle("TvlNiveau6EME"));
    ASSERT_NE(sixieme, 0u);
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(ClasseCourante().Niveau == sixieme || ModifierNiveauClasse(sixieme));
    const uint32_t filieres = UniteFilieres().Compter();
    ASSERT_GT(filieres, 0u);
    bool vu = false;
    Pendant([&](TFicheParamGeneraux*) {
        ASSERT_NE(FicheParametre, nullptr);
        Cliquer(0, Ligne(sixieme));
        QTest::keyClick(Liste(), Qt::Key_Delete);
        // the streams' page through its tab; a default stream
        const int place = 2;
        QTest::mouseClick(FicheParametre->OngletParametre, Qt::LeftButton, {}, FicheParametre->OngletParametre->tabRect(place).center());
        ASSERT_EQ(FicheParametre->Genre, sgFilieres);
        Cliquer(0, 2);
        QTest::keyClick(Liste(), Qt::Key_Delete);
        // several rows: the table's deletion of a selection, which keeps the default streams
        QTest::keyClick(Liste(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(FicheParametre->Selection.size(), size_t(filieres));
    }, vu);
    EXPECT_EQ(OuvrirParametresGeneraux(opGeneraux, sgNiveaux), 0);
    EXPECT_TRUE(vu);
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnParametreNiveauUtilisee"), TraduireCle("EcnParametreFiliereUtilisee")}));
    EXPECT_EQ(Niveau(TraduireCle("TvlNiveau6EME")), sixieme);
    EXPECT_EQ(UniteFilieres().Compter(), filieres);
}

// A regime deleted in the tab no longer shows in the regime list of the pupil identity sheet open
// beside it: the sheet refills its list and shows itself again at once, not once the settings close.
TEST_F(OngletGeneralFenetre, UnRegimeSupprimeQuitteLaFicheDIdentiteOuverte) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("DURAND", "Paul", classe, 39000));
    ASSERT_TRUE(CreerRegimeEleve("ZREGIME", 0));
    SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    TournerJusquAOisivete();
    ASSERT_NE(FicheListeEleves(), nullptr);
    TVyxSortedStringList* eleves = FicheListeEleves()->ListeEleves;
    vcl::TRect r;
    eleves->RectangleCellule(0, eleves->Liste->FixedRows(), r);
    QTest::mouseClick(eleves->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageDonneeEleve(), nullptr);
    QTest::mouseClick(FicheAffichageDonneeEleve()->BtnAfficherInfosEleves, Qt::LeftButton);
    TournerJusquAOisivete();
    TFicheAffichageInfosEleveIdent* fiche = essai_coquille::MontrerPageIdentiteEleve();
    ASSERT_NE(fiche, nullptr);
    auto offert = [fiche] { return fiche->CBQualite->findText("ZREGIME", Qt::MatchFixedString) >= 0; };
    ASSERT_TRUE(offert());
    const uint32_t regimes = UniteRegimesEleve().Compter();

    bool vu = false;
    Pendant([&](TFicheParamGeneraux*) {
        ASSERT_NE(FicheParametre, nullptr);
        const int place = 4;
        QTest::mouseClick(FicheParametre->OngletParametre, Qt::LeftButton, {}, FicheParametre->OngletParametre->tabRect(place).center());
        ASSERT_EQ(FicheParametre->Genre, sgRegimes);
        // the new regime sorts last
        TVyxSortedStringList* l = FicheParametre->ListeRegimeEleve;
        vcl::TRect c;
        l->RectangleCellule(0, l->Liste->FixedRows() + int(regimes) - 1, c);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
        QTest::keyClick(l->Liste, Qt::Key_Delete);
        EXPECT_EQ(UniteRegimesEleve().Compter(), regimes - 1);
        // at once, while the settings are still open
        EXPECT_FALSE(offert());
        Image(FicheParamGeneraux, "parametres-regimes-supprime");
    }, vu);
    EXPECT_EQ(OuvrirParametresGeneraux(opGeneraux, sgRegimes), 0);
    EXPECT_TRUE(vu);
    EXPECT_EQ(UniteRegimesEleve().Compter(), regimes - 1);
    ASSERT_EQ(FicheAffichageInfosEleveIdent(), fiche);
    EXPECT_FALSE(offert());
    QTemporaryDir dossier;
    EnregistrerEtRouvrir(dossier);
    EXPECT_EQ(UniteRegimesEleve().Compter(), regimes - 1);
}

} // namespace
} // namespace tvl
