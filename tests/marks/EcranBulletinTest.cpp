// The report-card screen of a pupil or a class over the school of the averages, driven with the real
// keyboard and mouse: the titles and requests, the figures on screen against the report-card data,
// the columns and their widths, appraisals typed, emptied, cut and refused, the evolution sign and
// the certificates, the moves through the lines of a row with sub-services, the spell-check run,
// pictures of the screen at two size classes, and what each user's rights let him do on the card.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "TextesDessines.h"
#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "GardeCrochet.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/EssaiTables.h"
#include "controls/NotesPourEcrans.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/TitreBulletin.h"
#include "marks/bulletins/EcnAffBulletin.h"
#include "marks/bulletins/EtatsEcransBulletin.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/spell/Correcteur.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/services/ServicesParcours.h"

namespace essai {
namespace {

using namespace tvl;

// Answers each in-place appraisal editor with the next action, Escape once they are used up.
class EbFrappes {
public:
    using Action = std::function<void(TChampsSaisieTexteRichEdit* champ)>;
    explicit EbFrappes(std::deque<Action> actions) : actions_(std::move(actions)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
            if (!champ || champ->property("ebRepondu").toBool()) return;
            champ->setProperty("ebRepondu", true);
            ++ouverts;
            positions.push_back(champ->geometry());
            textes.push_back(win::FromQString(champ->toPlainText()));
            if (actions_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            Action a = actions_.front();
            actions_.pop_front();
            a(champ);
            QPointer<TChampsSaisieTexteRichEdit> reste(champ);
            QTimer::singleShot(800, [reste] {
                if (!reste) return;
                ADD_FAILURE() << "the editor stayed open";
                QTest::keyClick(reste.data(), Qt::Key_Escape);
            });
        });
        minuteur_.start(2);
    }
    int ouverts = 0;
    std::vector<QRect> positions;
    std::vector<std::string> textes;   // what each editor opened on

private:
    std::deque<Action> actions_;
    QTimer minuteur_;
};

// A text in the program's code page.
std::string EbCp(const char* utf8) { return win::FromQString(QString::fromUtf8(utf8)); }

// Typed key by key, accented letters included.
void EbFrapper(QWidget* w, const std::string& texte) {
    for (const QChar ch : QString::fromStdString(texte)) {
        if (ch.unicode() < 128) QTest::keyClick(w, char(ch.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

EbFrappes::Action EbTaper(std::string texte, Qt::Key fin = Qt::Key_Return, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    return [texte, fin, mod](TChampsSaisieTexteRichEdit* c) {
        EbFrapper(c, texte);
        QTest::keyClick(c, fin, mod);
    };
}
EbFrappes::Action EbVider(Qt::Key fin = Qt::Key_Return) {
    return [fin](TChampsSaisieTexteRichEdit* c) {
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_Delete);
        QTest::keyClick(c, fin);
    };
}

// Answers the next evolution pick list: the rows below the current one to go down, then Enter (a
// negative count: Escape).
struct EbChoixEvolution {
    explicit EbChoixEvolution(int bas) {
        QObject::connect(&minuteur, &QTimer::timeout, [this, bas] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!m || m == vu) return;
            vu = m;
            ++ouverts;
            if (bas < 0) return QTest::keyClick(m, Qt::Key_Escape);
            for (int i = 0; i < bas; ++i) QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        });
        minuteur.start(2);
    }
    QTimer minuteur;
    QPointer<QMenu> vu;
    int ouverts = 0;
};

// Answers each correction dialog in turn; what it saw is kept.
struct EbDialogues {
    using Reponse = std::function<void(TDialogueCorrection*)>;
    explicit EbDialogues(std::deque<Reponse> reponses) : reponses_(std::move(reponses)) {
        QObject::connect(&minuteur, &QTimer::timeout, [this] {
            auto* d = dynamic_cast<TDialogueCorrection*>(QApplication::activeModalWidget());
            if (!d || d == vu) return;
            vu = d;
            mots.push_back(win::FromQString(d->MotInconnu->text()));
            if (reponses_.empty()) return QTest::mouseClick(d->BoutonFermer, Qt::LeftButton);
            Reponse r = reponses_.front();
            reponses_.pop_front();
            r(d);
        });
        minuteur.start(2);
    }
    QTimer minuteur;
    QPointer<QDialog> vu;
    std::vector<std::string> mots;

private:
    std::deque<Reponse> reponses_;
};

class EcranBulletin : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        InstallerInterlocuteurLocal();
        BulletinsCreerParDefaut();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = b.Rang = b.Coefficients = b.PointsObtenus = 1;
        b.MoyenneGenerale = 1;
        b.NombreRubriquesProfesseurs = 1;
        b.Professeurs[0].Affichee = 1;
        b.Pied[0].Affichee = 1;
        for (int k = 1; k < 7; ++k) b.Pied[k].Affichee = 0;
        ModifierModele(b);
        ASSERT_EQ(RecupererBulletinPeriodeDeClasse(classe, 1), 1u);
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Bon trimestre."));
        ASSERT_TRUE(CreerAppreciation(A, classe, 0, 1, 1, EbCp("Élève sérieux.")));

        // the secretary, whose group reads the report cards and enters every appraisal
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        // the assistant, which the user's rights allow, is off unless a test switches it on
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return 1;
        };
        OngletCourant = kOngletBulletins;
        VueRessourceCourante = kVueRessourceClasses;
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
    void ModifierModele(const Bulletin& b) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        ASSERT_TRUE(BulletinModifier(b));
    }
    void Ouvrir() {
        ActiverAffichageBulletin(hote);
        ASSERT_TRUE(AffichageBulletinOuvert);
        F()->PanelBulletin->setGeometry(0, 0, hote->width(), hote->height());
        ActualiserAffichageBulletin(0);
        QApplication::processEvents();
    }
    void Rafraichir() {
        ActualiserAffichageBulletin(0);
        QApplication::processEvents();
    }
    TFicheAffichageBulletin* F() { return FicheAffichageBulletin; }
    TVyxStringList* G() { return F()->BulletinEleve; }
    TDonneesBulletin& M() { return DonneesAffichageBulletin(); }
    std::string Titre() { return win::FromQString(F()->PanelTitre->text()); }
    int RangDe(uint32_t service) {
        for (size_t i = 0; i < M().Services.size(); ++i)
            if (M().Services[i].Service == service) return int(i) + 1;
        ADD_FAILURE() << "no row for service " << service;
        return 1;
    }
    int ColonneAffichee(int colonne) {
        return G()->LirePositionAfficheeColonne(G()->LireNumeroColonne(kNomsColonnesBulletin[size_t(colonne)])) - 1;
    }
    QPoint Centre(int colonne, int row, int dy = 0) {
        const vcl::TRect r = G()->CalculerRectangleCellule(ColonneAffichee(colonne), row);
        return {(r.Left + r.Right) / 2, r.Top + 4 + dy};
    }
    void DoubleClic(QPoint p) {
        QTest::mouseDClick(G()->Client(), Qt::LeftButton, Qt::NoModifier, p, QApplication::doubleClickInterval() + 50);
        QApplication::processEvents();
    }
    // The stored text of (kind, pupil, class, period 1) for the service, "-" without a record.
    std::string EnBase(uint32_t service, int genre, uint32_t eleve) {
        return AppreciationTrouver(service, eleve, genre, classe, M().Periode) ? AppreciationCourante().Texte.Texte() : "-";
    }
    void Photo(const char* nom, QWidget* w = nullptr) {
        QApplication::processEvents();
        (w ? w : hote)->grab().save(DossierArtefacts() + "/" + nom + ".png");
    }

    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    TDispositionFenetrePrincipale disposition_;
    // the program's layout given back, whatever the test set
    essai::GardeCrochet<TDispositionFenetrePrincipale*> dispositionGarde_{DispositionFenetrePrincipale};
    ConnexionNotes connexion_;
    GardeCrochet<DialoguesPourEcrans> dialogues_{DialoguesEcrans};
    GardeCrochet<TProcAfficherMessage> messagesGarde_{ProcAfficherMessage};
    GardeCrochet<int> onglet_{OngletCourant};
    GardeCrochet<int> vue_{VueRessourceCourante};
    GardeCrochet<int> ongletPied_{OngletAppreciationsBulletinMemorise};
};

// The title's "de" elided before a vowel, accented or capital, kept before a consonant or an h, and
// only when the caption ends with the word "de".
TEST(TitreBulletin, ElisionDevantUneVoyelle) {
    struct Cas {
        const char* debut;
        const char* nom;
        const char* titre;
    } cas[] = {
        {"Bulletin de", "Agathe MARTIN", "Bulletin d'Agathe MARTIN"},
        {"Bulletin de", "ANDRE Agathe", "Bulletin d'ANDRE Agathe"},
        {"Bulletin de", "Émilie ROUX", "Bulletin d'Émilie ROUX"},
        {"Bulletin de", "élodie", "Bulletin d'élodie"},
        {"Bulletin de", "Yanis", "Bulletin d'Yanis"},
        {"Bulletin de", "Paul", "Bulletin de Paul"},
        {"Bulletin de", "Hugo", "Bulletin de Hugo"},
        {"Bulletin (consultation) de", "Inès", "Bulletin (consultation) d'Inès"},
        {"Bulletin de", "", "Bulletin de"},
        {"Relevé : Monde", "Anaïs", "Relevé : Monde Anaïs"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TitreAvecNom(c.debut, c.nom), c.titre) << c.debut << " / " << c.nom;
}

// Taken with the rights of a user in modification mode who may enter every appraisal.
TEST_F(EcranBulletin, CarteDeLEleveCommeLesDonnees) {
    Ouvrir();
    ASSERT_EQ(F()->Mode, kModeBulletinEleve);
    EXPECT_FALSE(F()->TitreRouge);
    std::string nom;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    FormaterNomEleveCourant(3, nom);
    EXPECT_EQ(Titre(), TitreAvecNom(TraduireCle("EcnAffBulletinTitre"), nom));
    // the screen shows its own data, which the print engine never shares
    EXPECT_NE(&M(), &DonneesImpressionBulletins());
    EXPECT_EQ(M().Eleve, A);
    // every row of the data, each as high as its lines, the title row three lines high
    const int L = HauteurLigneBulletin();
    ASSERT_EQ(G()->RowCount(), int(M().Services.size()) + 1);
    EXPECT_EQ(G()->LireHauteurLigne(0), 3 * L);
    for (size_t r = 0; r < M().Services.size(); ++r) EXPECT_EQ(G()->LireHauteurLigne(int(r) + 1), M().Services[r].Hauteur * L + 4);
    // the columns the data asks for, and those only
    for (int c = 0; c < kNombreColonnesBulletin; ++c)
        EXPECT_EQ(G()->EstColonneNommeeAffichee(kNomsColonnesBulletin[size_t(c)]), bool((M().Colonnes >> c) & 1))
            << kNomsColonnesBulletin[size_t(c)];
    // the general figures equal the data's and the hand-worked ones
    EXPECT_EQ(F()->Panel1->text().toStdString(), "16,08");
    EXPECT_EQ(F()->Panel1->text().toStdString(), LireMoyenneGeneraleEleve(M()));
    EXPECT_EQ(F()->Panel2->text().toStdString(), LireMoyenneGeneraleClasse(M()));
    EXPECT_EQ(win::FromQString(F()->PanelClassementGeneral->text()), "1er");
    EXPECT_EQ(F()->PanelNbPoints->text().toStdString(), "32,5");
    // what the grid draws in the French row, each figure in its own column, as worked out by hand
    {
        essai::TextesDessines dessin(G()->Client()->size());
        G()->Client()->render(&dessin);
        const auto cellule = [&](int colonne) {
            return dessin.Dans(G()->CalculerRectangleCellule(ColonneAffichee(colonne), RangDe(FR)));
        };
        using Textes = std::vector<std::string>;
        EXPECT_EQ(cellule(kColMoyenneEleve), Textes{"13,83"});
        EXPECT_EQ(cellule(kColMoyenneClasse), Textes{"13,48"});
        EXPECT_EQ(cellule(kColMoyenneInf), Textes{"11,60"});
        EXPECT_EQ(cellule(kColMoyenneSup), Textes{"15,00"});
        EXPECT_EQ(cellule(kColClassement), Textes{"2"});
    }
    // the council list under the grid, with its label, holds the stored appraisal
    EXPECT_FALSE(F()->OngletAppreciationsBulletin->isVisible());
    EXPECT_TRUE(F()->LabelApprGenerales->isVisible());
    ASSERT_EQ(F()->ListeAppreciationsGenerales->RowCount(), 1);
    ASSERT_FALSE(M().AppreciationsGenerales.empty());
    EXPECT_EQ(M().AppreciationsGenerales[0].Lignes.front(), EbCp("Élève sérieux."));
    Photo("ecran-bulletin-eleve-onglet-bulletins-5");

    // the print engine's own build of the same card reads the same texts, row by row
    std::vector<std::string> ecran, imprime;
    auto lire = [](TDonneesBulletin& d, std::vector<std::string>& v) {
        for (size_t r = 0; r < d.Services.size(); ++r)
            for (size_t n = 0; n < d.Services[r].Lignes.size(); ++n) {
                AllerLigneBulletin(d, int32_t(n), int32_t(r));
                const int32_t i = int32_t(n);
                v.push_back(LireLibelleLigne(d, i) + "|" + LireMoyenneEleveLigne(d, i) + "|" + LireMoyenneClasseLigne(d, i) + "|" +
                            LireRangLigne(d, i) + "|" + LirePointsLigne(d, i) + "|" + LireCoefficientLigne(d, i) + "|" +
                            LireMoyenneBasseLigne(d, i) + "|" + LireMoyenneHauteLigne(d, i));
            }
        v.push_back(LireMoyenneGeneraleEleve(d) + "|" + LireMoyenneGeneraleClasse(d) + "|" + LireTotalPoints(d));
    };
    lire(M(), ecran);
    TDonneesBulletin impression;
    ASSERT_TRUE(PreparerBulletinEleve(impression, A, classe, true));
    lire(impression, imprime);
    // the printout leaves out the sub-service lines it does not select; every line it prints reads
    // as the screen's
    ASSERT_EQ(imprime.size(), 4u);
    for (const std::string& ligne : imprime) EXPECT_NE(std::find(ecran.begin(), ecran.end(), ligne), ecran.end()) << ligne;
    EXPECT_EQ(ecran.back(), F()->Panel1->text().toStdString() + "|" + F()->Panel2->text().toStdString() + "|" +
                                F()->PanelNbPoints->text().toStdString());
}

// The class's general card: the class's averages in the one marks column, the first appraisal
// column only; an appraisal typed there is stored with kind 9 and no pupil.
TEST_F(EcranBulletin, CarteDeLaClasse) {
    SelectionRessources[kVueRessourceEleves].Vider();
    Ouvrir();
    ASSERT_EQ(F()->Mode, kModeBulletinClasse);
    std::string nom;
    LireNomClasse(classe, nom);
    EXPECT_EQ(Titre(), TraduireCle("EcnAffBulletinBulletinGeneralDeLaClasse") + " " + nom);
    EXPECT_TRUE(G()->EstColonneNommeeAffichee("ColAffichageMoyenneEleve"));
    for (const char* c : {"ColAffichageMoyenneClasse", "ColAffichageNbPointsEleve", "ColAffichageClassementEleve",
                          "ColAffichageAppreciation2", "ColAffichageAppreciation3"})
        EXPECT_FALSE(G()->EstColonneNommeeAffichee(c)) << c;
    EXPECT_TRUE(G()->EstColonneNommeeAffichee("ColAffichageAppreciation1"));
    EXPECT_FALSE(F()->PanelASSR->isVisible());
    EXPECT_FALSE(F()->OngletAppreciationsBulletin->isTabVisible(3));
    {
        EbFrappes frappes({EbTaper("Classe attentive.")});
        DoubleClic(Centre(kColAppreciation1, RangDe(MA)));
        EXPECT_EQ(frappes.ouverts, 2);
    }
    EXPECT_EQ(EnBase(MA, kGenreClasse, 0), "Classe attentive.");
    EXPECT_EQ(EnBase(MA, 1, A), "-");
    ASSERT_TRUE(AppreciationTrouver(MA, 0, kGenreClasse, classe, 1));
    EXPECT_EQ(AppreciationCourante().Eleve, 0u);
    EXPECT_EQ(M().Services[size_t(RangDe(MA) - 1)].Lignes[0].Appreciations[0].front(), "Classe attentive.");
    Photo("ecran-bulletin-classe");
}

// Appraisals typed, emptied and over-long with three appraisal columns (180 characters at most), then
// refused for a closed period: the message once, the stored appraisal as it was.
TEST_F(EcranBulletin, AppreciationsTapeesVideesCoupeesEtRefusees) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.NombreRubriquesProfesseurs = 3;
    for (int i = 0; i < 3; ++i) b.Professeurs[i].Affichee = 1;
    ModifierModele(b);
    Ouvrir();
    ASSERT_EQ(M().ColonnesAppreciation, 3);
    ASSERT_EQ(LongueurMaxAppreciation(M()), 180);
    const int fr = RangDe(FR), la = RangDe(LAT);
    // the stored text opens the editor, a new one replaces it
    {
        EbFrappes frappes({[](TChampsSaisieTexteRichEdit* c) {
            QTest::keyClick(c, Qt::Key_End);
            QTest::keyClicks(c, " Continuez.");
            QTest::keyClick(c, Qt::Key_Return);
        }});
        DoubleClic(Centre(kColAppreciation1, fr));
        ASSERT_GE(frappes.textes.size(), 1u);
        EXPECT_EQ(frappes.textes[0], "Bon trimestre.");
    }
    EXPECT_EQ(EnBase(FR, 1, A), "Bon trimestre. Continuez.");
    // a new appraisal in the second column; emptied, the first is deleted
    {
        EbFrappes frappes({EbTaper("Latin en progrès.")});
        DoubleClic(Centre(kColAppreciation2, la));
    }
    EXPECT_EQ(EnBase(LAT, 2, A), EbCp("Latin en progrès."));
    {
        EbFrappes frappes({EbVider()});
        DoubleClic(Centre(kColAppreciation1, fr));
    }
    EXPECT_EQ(EnBase(FR, 1, A), "-");
    EXPECT_EQ(M().Services[size_t(fr - 1)].Lignes[0].Appreciations[0].size(), 0u);
    // emptying a missing one stores nothing
    {
        EbFrappes frappes({EbVider()});
        DoubleClic(Centre(kColAppreciation3, la));
    }
    EXPECT_EQ(EnBase(LAT, 3, A), "-");
    // 200 characters pasted with Ctrl+V: stored cut at 180
    const std::string long_(200, 'x');
    QApplication::clipboard()->setText(QString::fromStdString(long_));
    {
        EbFrappes frappes({[&long_](TChampsSaisieTexteRichEdit* c) {
            QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(c->toPlainText().size(), 200);
            QTest::keyClick(c, Qt::Key_Return);
        }});
        DoubleClic(Centre(kColAppreciation3, fr));
    }
    EXPECT_EQ(EnBase(FR, 3, A), std::string(180, 'x'));
    // the row grew with its wrapped text
    EXPECT_EQ(G()->LireHauteurLigne(fr), M().Services[size_t(fr - 1)].Hauteur * HauteurLigneBulletin() + 4);
    EXPECT_GT(M().Services[size_t(fr - 1)].Hauteur, 1);
    EXPECT_TRUE(messages.empty());

    // closed for the period: the beep and the message, no editor, nothing changed
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
    {
        EbFrappes frappes({EbTaper("Refusé.")});
        DoubleClic(Centre(kColAppreciation2, la));
        EXPECT_EQ(frappes.ouverts, 0);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnAffBulletinSaisieImpossible")}));
    EXPECT_EQ(EnBase(LAT, 2, A), EbCp("Latin en progrès."));
}

// A row's deletion in a period closed for the appraisals: the beep and the message, nothing deleted.
TEST_F(EcranBulletin, SuppressionDeLaLigneDansUnePeriodeClose) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
    Ouvrir();
    QTest::mouseClick(G()->Client(), Qt::LeftButton, {}, Centre(kColAppreciation1, RangDe(FR)));
    QApplication::processEvents();
    ASSERT_EQ(G()->Courante().Y, RangDe(FR));
    F()->BulletinEleveSurSuppression();
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnAffBulletinSaisieImpossible")}));
    EXPECT_EQ(EnBase(FR, 1, A), "Bon trimestre.");
}

// The assistant switched on: the cell stays yellow while it is open; a text taken is stored cut to the
// template's maximum, "type instead" opens the editor, a close without choice changes nothing.
// Taken with the rights of a user in modification mode who may enter every appraisal and use it.
TEST_F(EcranBulletin, AssistantDansLaCellule) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.NombreRubriquesProfesseurs = 3;
    for (int i = 0; i < 3; ++i) b.Professeurs[i].Affichee = 1;
    ModifierModele(b);
    Ouvrir();
    ASSERT_EQ(LongueurMaxAppreciation(M()), 180);
    const int la = RangDe(LAT);
    ASSERT_TRUE(CreerFamilleGenerique(1, "Travail", 0));
    ASSERT_TRUE(CreerAppreciationGenerique(NumeroCourant(UniteFamillesGeneriques()), std::string(200, 'a'), 0));
    const uint32_t texte = NumeroCourant(UniteAppreciationsGeneriques());
    AdministrationEcrans.ActiverAssistantAppreciation(true);
    GardeCrochet<NotesPourEcrans> notes{NotesEcrans};
    struct Reponse {
        bool passer, accepte;
    };
    Reponse reponse{false, true};
    std::vector<int32_t> emplacements;
    bool jaune = false;
    NotesEcrans.OuvrirAssistantAppreciation = [&](bool& passer, bool& accepte, int32_t emplacement, bool general, uint8_t) {
        EXPECT_FALSE(general);
        emplacements.push_back(emplacement);
        QApplication::processEvents();
        const vcl::TRect r = G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation1), la);
        const QImage image = G()->Client()->grab().toImage();
        for (int y = r.Top + 1; y < r.Bottom - 1 && !jaune; ++y)
            jaune = image.pixelColor((r.Left + r.Right) / 2, y) == QColor(Qt::yellow);
        if (emplacements.size() == 1) Photo("ecran-bulletin-assistant");
        passer = reponse.passer;
        accepte = reponse.accepte;
        if (accepte) StockageAllerAuRecord(UniteAppreciationsGeneriques().Table(), texte);
    };
    // taken: stored at the template's 180
    DoubleClic(Centre(kColAppreciation1, la));
    EXPECT_EQ(emplacements, (std::vector<int32_t>{1}));
    EXPECT_TRUE(jaune);
    EXPECT_EQ(EnBase(LAT, 1, A), std::string(180, 'a'));
    // closed without a choice: nothing changes, no editor
    reponse = {false, false};
    {
        EbFrappes frappes({EbTaper("Jamais.")});
        DoubleClic(Centre(kColAppreciation1, la));
        EXPECT_EQ(frappes.ouverts, 0);
    }
    EXPECT_EQ(EnBase(LAT, 1, A), std::string(180, 'a'));
    // "type instead": the editor opens on the stored text
    reponse = {true, false};
    {
        EbFrappes frappes({[](TChampsSaisieTexteRichEdit* c) {
            c->selectAll();
            QTest::keyClicks(c, "Autre.");
            QTest::keyClick(c, Qt::Key_Return);
        }});
        DoubleClic(Centre(kColAppreciation1, la));
        ASSERT_GE(frappes.textes.size(), 1u);
        EXPECT_EQ(frappes.textes[0], std::string(180, 'a'));
    }
    EXPECT_EQ(EnBase(LAT, 1, A), "Autre.");
    EXPECT_TRUE(messages.empty());
}

// The title by host and selection: the count of classes or of cards in black, the requests in red,
// and no grid in any of them. Taken with the rights of a user who may enter every appraisal.
TEST_F(EcranBulletin, TitresEtRequetes) {
    // D was in 3B until the day before he joined 3A, during the second trimester
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t classeB = NumeroCourant(UniteClasses());
    ASSERT_TRUE(CreerRelationClasseEleve(classeB, D, 45900, 45999));
    CreerRelationsPeriodeClassePourClasse(classeB);
    Ouvrir();
    struct Cas {
        const char* nom;
        int onglet, vue;
        uint32_t periode;
        std::vector<uint32_t> classes, eleves;
        std::string titre;
        bool rouge;
        bool photo;
    };
    const std::string deux = "2 " + TraduireCle("EcnAffBulletinClassesSelectionnees");
    const std::string quatre = "4 " + TraduireCle("EcnAffBulletinSelectionnesPourImpression");
    const Cas cas[] = {
        {"deux classes", kOngletBulletins, kVueRessourceClasses, 1, {classe, classeB}, {}, deux, false, false},
        {"aucune classe", kOngletBulletins, kVueRessourceClasses, 1, {}, {}, TraduireCle("EcnAffBulletinSelectionnezClasse"), true, false},
        {"trois élèves dont un a changé de classe", kOngletBulletins, kVueRessourceClasses, 2, {classe}, {A, B, D}, quatre, false, false},
        {"fiche sans période", kOngletDonnees, kVueRessourceEleves, 0, {}, {A},
         TraduireCle("EcnAffBulletinSelectionnezPeriodeCorrecte"), true, false},
        {"fiche, groupes sans groupe", kOngletDonnees, kVueRessourceGroupes, 1, {}, {},
         TraduireCle("EcnAffBulletinSelectionnezGroupe"), true, false},
        {"fiche, classe sans élève", kOngletDonnees, kVueRessourceClasses, 1, {classe}, {},
         TraduireCle("EcnAffBulletinSelectionnezEleve"), true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        OngletCourant = c.onglet;
        VueRessourceCourante = c.vue;
        Periode(c.periode);
        SelectionRessources[kVueRessourceClasses].Definir(c.classes);
        SelectionRessources[kVueRessourceEleves].Definir(c.eleves);
        Rafraichir();
        EXPECT_EQ(Titre(), c.titre);
        EXPECT_EQ(F()->TitreRouge, c.rouge);
        EXPECT_EQ(F()->PanelTitre->palette().color(QPalette::WindowText), c.rouge ? QColor(Qt::red) : QColor(Qt::black));
        EXPECT_FALSE(F()->PanelFenetreBulletin->isVisible());
        EXPECT_FALSE(F()->OngletAppreciationsBulletin->isVisible());
        EXPECT_FALSE(F()->PanelAppreciationsGenerales->isVisible());
        EXPECT_EQ(F()->BtnPhoto->isEnabled(), c.photo);
    }
}

// A connected teacher: the head teacher of the class reads the card's title, another teacher the
// consultation title, sees the other teachers' appraisals masked and enters no footer appraisal.
TEST_F(EcranBulletin, EnseignantPrincipalOuNon) {
    // P1 is the base's first teacher, the generic one: a teacher of his own heads the class
    ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
    const uint32_t p3 = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierProfPrincipalClasse(p3));
    for (uint32_t p : {p2, p3}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    std::string nom;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    FormaterNomEleveCourant(3, nom);
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p3));
    Ouvrir();
    EXPECT_EQ(Titre(), TitreAvecNom(TraduireCle("EcnAffBulletinTitre"), nom));
    DesactiverAffichageBulletin();

    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    Ouvrir();
    EXPECT_EQ(Titre(), TitreAvecNom(TraduireCle("EcnAffBulletinTitreClient"), nom));
    // not the pupil's head teacher, he enters nothing on this card: no editor, no message, the
    // no-drop cursor
    Rafraichir();
    {
        EbFrappes frappes({EbTaper("Refus.")});
        DoubleClic(Centre(kColAppreciation1, RangDe(LAT)));
        EXPECT_EQ(frappes.ouverts, 0);
        QTest::mouseMove(G()->Client(), Centre(kColAppreciation1, RangDe(LAT)));
        EXPECT_EQ(G()->Client()->cursor().shape(), Qt::ForbiddenCursor);
    }
    // P1's French appraisal shows as stars to P2
    AllerLigneBulletin(M(), 0, RangDe(FR) - 1);
    EXPECT_EQ(LireLigneAppreciation(M(), 1, 0), std::string(std::string("Bon trimestre.").size(), '*'));
    // no footer appraisal for him, and no message
    {
        EbFrappes frappes({EbTaper("Refus silencieux.")});
        const vcl::TRect r = F()->ListeAppreciationsGenerales->CalculerRectangleCellule(1, 0);
        QTest::mouseDClick(F()->ListeAppreciationsGenerales->Client(), Qt::LeftButton, Qt::NoModifier,
                           QPoint((r.Left + r.Right) / 2, r.Top + 4), QApplication::doubleClickInterval() + 50);
        QApplication::processEvents();
        EXPECT_EQ(frappes.ouverts, 0);
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(EnBase(0, 1, A), EbCp("Élève sérieux."));
    // the absence row and the general figures are not his
    EXPECT_FALSE(F()->PanelMoyenne->isVisible());
    EXPECT_FALSE(F()->ListeAbsenceRetard->isVisible());
    Photo("ecran-bulletin-enseignant-non-principal");
}

// In the second trimester: the evolution sign of a subject picked in the grid (the walk never goes
// on to another cell), the general sign in the summary row, both refused for a closed period; the
// road-safety level through its pick list and the first-aid certificate through its box.
TEST_F(EcranBulletin, EvolutionEtAttestations) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.Evolution = 1;
    b.ReferenceEvolution = 0;
    b.ASSR = b.B2I = b.AFPS = 1;
    ModifierModele(b);
    ASSERT_TRUE(RecupererBulletinPeriodeDeClasse(classe, 2) != 0);
    Periode(2);
    Ouvrir();
    ASSERT_EQ(F()->Mode, kModeBulletinEleve);
    ASSERT_TRUE(G()->EstColonneNommeeAffichee("ColAffichageEvolutionEleve"));
    const int fr = RangDe(FR);
    {
        EbChoixEvolution choix(1);   // "+" under the empty row
        EbFrappes frappes({});
        DoubleClic(Centre(kColEvolution, fr));
        EXPECT_EQ(choix.ouverts, 1);
        EXPECT_EQ(frappes.ouverts, 0);
    }
    ASSERT_TRUE(AppreciationTrouver(FR, A, kGenreEvolution, classe, 2));
    EXPECT_EQ(AppreciationCourante().Texte.Longueur, kEvolutionPlus);
    EXPECT_EQ(M().Services[size_t(fr - 1)].Lignes[0].Evolution, kEvolutionPlus);
    // the general sign
    ASSERT_TRUE(F()->PanelEvolution->isVisible());
    {
        EbChoixEvolution choix(2);   // "=" two rows under the empty one
        QTest::mouseDClick(F()->PanelEvolution, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(choix.ouverts, 1);
    }
    ASSERT_TRUE(AppreciationTrouver(0, A, kGenreEvolution, classe, 2));
    EXPECT_EQ(AppreciationCourante().Texte.Longueur, kEvolutionEgal);
    EXPECT_EQ(M().EvolutionGenerale, kEvolutionEgal);
    EXPECT_EQ(F()->PanelEvolution->property("signe").toString().toStdString(), "=");
    EXPECT_FALSE(F()->PanelEvolution->pixmap().isNull());
    // closed: the message, no pick list, the signs kept
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 2));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
    {
        EbChoixEvolution choix(3);
        QTest::mouseDClick(F()->PanelEvolution, Qt::LeftButton);
        DoubleClic(Centre(kColEvolution, fr));
        QApplication::processEvents();
        EXPECT_EQ(choix.ouverts, 0);
    }
    EXPECT_EQ(messages, (std::vector<std::string>(2, TraduireCle("EcnAffBulletinSaisieImpossible"))));
    ASSERT_TRUE(AppreciationTrouver(0, A, kGenreEvolution, classe, 2));
    EXPECT_EQ(AppreciationCourante().Texte.Longueur, kEvolutionEgal);

    // certificates: the third row of the levels list is level 2
    ASSERT_TRUE(F()->PanelASSR->isVisible());
    ASSERT_TRUE(F()->PanelAFPS->isVisible());
    DialoguesEcrans.ChoisirNiveauASSR = [](QWidget*, int& ligne) {
        ligne = 3;
        return true;
    };
    QTest::mouseDClick(F()->PanelNiveauASSR, Qt::LeftButton);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    EXPECT_EQ(EleveCourant().NiveauASSR, 2);
    std::string niveau;
    TexteNiveauASSR(2, niveau);
    EXPECT_EQ(win::FromQString(F()->PanelNiveauASSR->text()), niveau);
    ASSERT_TRUE(F()->CBAFPS->isEnabled());
    QTest::mouseClick(F()->CBAFPS, Qt::LeftButton, {}, QPoint(6, F()->CBAFPS->height() / 2));
    EXPECT_TRUE(F()->CBAFPS->isChecked());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    EXPECT_TRUE(EleveEstTitulaireAFPS());
    Photo("ecran-bulletin-t2-evolution");
}

// Maths takes one appraisal per sub-service line: a click on the Ecrit line edits it; Down goes to
// the Oral line of the same cell, then to the first line of the next row; Up comes back to the
// last line; Enter on the last line of the last column goes to the next row's first appraisal
// column; Tab, Page Down and Ctrl+Home take the list's own moves; Escape ends the walk.
TEST_F(EcranBulletin, DeplacementsDansLesLignesDesSousServices) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.NombreRubriquesProfesseurs = 2;
    b.Professeurs[1].Affichee = 1;
    ModifierModele(b);
    PresentationService p;
    p.AfficherSousServices = p.AfficherMoyennesSousServices = p.AfficherMoyenneMatiere = 1;
    p.SaisieAppreciationSousServices = 1;
    p.AfficherSousMatieres = 1;
    p.Personnalise = 1;
    ServicesAppliquerPresentation({MA}, p);
    Ouvrir();
    const int fr = RangDe(FR), ma = RangDe(MA), la = RangDe(LAT);
    ASSERT_EQ(ma, fr + 1);
    ASSERT_EQ(la, ma + 1);
    const ServiceBulletin& s = M().Services[size_t(ma - 1)];
    ASSERT_EQ(s.Lignes.size(), 3u);
    ASSERT_TRUE(s.AppreciationParSousService);
    const int L = HauteurLigneBulletin();
    const vcl::TRect cellule = G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation1), ma);
    const int haut1 = cellule.Top + std::max(1, s.Lignes[0].Hauteur) * L;
    const int haut2 = haut1 + std::max(1, s.Lignes[1].Hauteur) * L;
    {
        EbFrappes frappes({EbTaper("Ecrit.", Qt::Key_Down), EbTaper("Oral.", Qt::Key_Down), EbTaper("Latin.", Qt::Key_Up),
                           EbTaper("", Qt::Key_Escape)});
        DoubleClic(QPoint(cellule.Left + 10, haut1 + 3));
        ASSERT_EQ(frappes.ouverts, 4);
        EXPECT_EQ(frappes.positions[0].top(), haut1);
        EXPECT_EQ(frappes.positions[1].top(), haut2);
        // the next row, line 0, then back on the last line of Maths
        EXPECT_EQ(frappes.positions[2].top(), G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation1), la).Top);
        EXPECT_EQ(frappes.textes[3], "Oral.");
    }
    EXPECT_EQ(EnBase(MAE, 1, A), "Ecrit.");
    EXPECT_EQ(EnBase(MAO, 1, A), "Oral.");
    EXPECT_EQ(EnBase(LAT, 1, A), "Latin.");
    EXPECT_EQ(EnBase(MA, 1, A), "-");
    // Enter on the last line of the last column: the next row at the first appraisal column
    const vcl::TRect derniere = G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation2), ma);
    {
        EbFrappes frappes({EbTaper("Fin."), EbTaper("", Qt::Key_Escape)});
        DoubleClic(QPoint(derniere.Left + 10, haut2 + 3));
        ASSERT_EQ(frappes.ouverts, 2);
        EXPECT_EQ(frappes.positions[1].left(), G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation1), la).Left);
        EXPECT_EQ(frappes.textes[1], "Latin.");
    }
    EXPECT_EQ(EnBase(MAO, 2, A), "Fin.");
    // the keys the list moves by itself: Tab to the next column, Page Down to the next row,
    // Ctrl+Home back to the column on the left; each from the first line of the cell it reaches
    const vcl::TRect francais = G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation1), fr);
    {
        EbFrappes frappes({EbTaper("", Qt::Key_Tab), EbTaper("", Qt::Key_PageDown), EbTaper("", Qt::Key_Home, Qt::ControlModifier),
                           EbTaper("", Qt::Key_Escape)});
        DoubleClic(QPoint(francais.Left + 10, francais.Top + 4));
        ASSERT_EQ(frappes.ouverts, 4);
        const vcl::TRect app2fr = G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation2), fr);
        const vcl::TRect app2ma = G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation2), ma);
        EXPECT_EQ(frappes.positions[1].left(), app2fr.Left);
        EXPECT_EQ(frappes.positions[2].left(), app2ma.Left);
        EXPECT_EQ(frappes.positions[2].top(), app2ma.Top);   // Maths' first line
        EXPECT_EQ(frappes.positions[3].left(), G()->CalculerRectangleCellule(ColonneAffichee(kColAppreciation1), ma).Left);
    }
    EXPECT_TRUE(messages.empty());
    Photo("ecran-bulletin-sous-services");
}

// The menu's spell-check command over hunspell's French dictionary: French holds a mistake, which
// is replaced by a longer word (the text, 253 characters, is stored cut at 255); Maths holds none
// and is skipped; Latin, the last cell, holds the second mistake and its dialog is cancelled,
// which ends the grid's pass only: the council's pass still runs and reports the end of the check.
// A second run: the appraisal deleted while its dialog is open is not created again.
TEST_F(EcranBulletin, CorrecteurDeuxFautesEtAnnulation) {
    // the run goes through the council's appraisal too: an administrator's
    ASSERT_TRUE(connexion_.Connecter(kSuperviseur));
    AdministrationEcrans.ActiverAssistantAppreciation(false);
    spell::TCorrecteurOrthographique correcteur;
    ASSERT_TRUE(correcteur.Charger("fr")) << "hunspell-fr";
    DefinirCorrecteurPartage(&correcteur);
    struct Rendre {
        ~Rendre() { DefinirCorrecteurPartage(nullptr); }
    } rendre;
    std::string bien;
    for (int i = 0; i < 49; ++i) bien += "bien ";
    const std::string francais = bien + "travaile";
    ASSERT_EQ(francais.size(), 253u);
    ASSERT_TRUE(AppreciationTrouver(FR, A, 1, classe, 1));
    ASSERT_TRUE(ModifierIntituleAppreciation(francais));
    ASSERT_TRUE(CreerAppreciation(A, classe, MA, 1, 1, "Bon trimestre."));
    ASSERT_TRUE(CreerAppreciation(A, classe, LAT, 1, 1, "Des progres."));
    Ouvrir();
    // with an entry open, the command commits it and checks nothing
    {
        EbDialogues dialogues({});
        EbFrappes frappes({[](TChampsSaisieTexteRichEdit* c) {
            QTest::keyClick(c, Qt::Key_End);
            QTest::keyClicks(c, " Tres bon eleve");
            EXPECT_TRUE(RegistreCoquille().Executer("BtnCorrecteur"));
        }});
        DoubleClic(Centre(kColAppreciation1, RangDe(MA)));
        EXPECT_TRUE(dialogues.mots.empty());
    }
    EXPECT_EQ(EnBase(MA, 1, A), "Bon trimestre. Tres bon eleve");
    ASSERT_TRUE(AppreciationTrouver(MA, A, 1, classe, 1));
    ASSERT_TRUE(ModifierIntituleAppreciation("Bon trimestre."));
    Rafraichir();
    {
        EbDialogues dialogues({[](TDialogueCorrection* d) {
                                   d->Remplacement->setText("travaillerons");
                                   QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
                               },
                               [](TDialogueCorrection* d) { QTest::mouseClick(d->BoutonFermer, Qt::LeftButton); }});
        ASSERT_TRUE(RegistreCoquille().Executer("BtnCorrecteur"));
        EXPECT_EQ(dialogues.mots, (std::vector<std::string>{"travaile", "progres"}));
    }
    EXPECT_EQ(EnBase(FR, 1, A), (bien + "travaillerons").substr(0, 255));
    EXPECT_EQ(EnBase(MA, 1, A), "Bon trimestre.");
    EXPECT_EQ(EnBase(LAT, 1, A), "Des progres.");
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("CorTerminee")}));
    // the screen shows what was stored
    EXPECT_TRUE(M().Services[size_t(RangDe(FR) - 1)].Lignes[0].Appreciations[0].back().ends_with("travailler"));
    for (QTextEdit* e : F()->Correcteurs) EXPECT_FALSE(e->isVisible());

    messages.clear();
    {
        EbDialogues dialogues({[this](TDialogueCorrection* d) {
            ASSERT_TRUE(AppreciationTrouver(LAT, A, 1, classe, 1));
            SupprimerAppreciation();
            QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
        }});
        ASSERT_TRUE(RegistreCoquille().Executer("BtnCorrecteur"));
        EXPECT_EQ(dialogues.mots, (std::vector<std::string>{"progres"}));
    }
    EXPECT_EQ(EnBase(LAT, 1, A), "-");
    EXPECT_EQ(messages, (std::vector<std::string>(2, TraduireCle("CorTerminee"))));
}

// The width each appraisal column takes: the layout's base width and the widths of the hidden
// columns, shared by the shown appraisal columns, halves to even.
TEST(LargeurAppreciationsBulletin, ParDispositionEtColonnesMasquees) {
    auto bits = [](std::initializer_list<int> colonnes) {
        int32_t b = 0;
        for (int c : colonnes) b |= 1 << c;
        return b;
    };
    // coefficient, number of marks and rank hidden, and with them hours, evolution, annual
    // average and both reminders; two appraisal columns
    const int32_t deux = bits({kColMatiere, kColNbPoints, kColMoyenneEleve, kColMoyenneClasse, kColMoyenneInf, kColMoyenneSup,
                               kColAppreciation1, kColAppreciation2});
    const int32_t tout = (1 << kNombreColonnesBulletin) - 1 - bits({kColAppreciation2, kColAppreciation3});
    struct Cas {
        bool fiche;
        int classe;
        int32_t colonnes;
        int largeur;
    } const cas[] = {
        {false, 2, deux, 148},   // (5 + 40 + 40 + 10 + 5 × 40) / 2 = 147.5
        {true, 2, deux, 128},    // (5 / 2 + 35 + 35 + 10 + 5 × 35) / 2 = 128.5
        {false, 6, tout, 195},
        {true, 5, tout, 95},     // 190 / 2
        {false, 4, bits({kColMatiere}), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LargeurAppreciationBulletin(c.fiche, c.classe, c.colonnes), c.largeur) << c.fiche << " " << c.classe;
}

// The start values of the editing screens, set once for the run.
TEST(EtatsEcransBulletin, ValeursDeDepart) {
    InitialiserEtatsEcransBulletin(true);
    const EtatsEcransBulletin& e = EtatsEcransBulletins;
    EXPECT_EQ(e.ModelesBulletins.LigneModele, 1);
    EXPECT_EQ(e.ModelesBulletins.Onglet, 0);
    ASSERT_TRUE(e.ModelesBulletins.Logo);
    EXPECT_TRUE(e.ModelesBulletins.Logo->isNull());
    EXPECT_EQ(e.MaquetteBulletin.Vue, 1);
    EXPECT_TRUE(e.Verification.Termine);
    EXPECT_EQ(e.Verification.ClasseSuivante, 1);
    EXPECT_EQ(e.FicheVerification.ColonneTri, "ColVerifProfesseur");
    EXPECT_EQ(e.BulletinClient.ColonneTri, "ColNomEleve");
    EXPECT_EQ(e.PremiereColonneAppreciation, 3);
    EXPECT_EQ(e.ModeReleve, 2);
    EXPECT_EQ(e.Assistant.Haut, 0);
    EXPECT_EQ(e.Assistant.Hauteur, 200);
    EXPECT_TRUE(e.AffectationMaquette.PileClasses && e.BulletinClient.Pile && e.AppreciationReleve.Pile);
    EXPECT_EQ(e.AffectationMaquette.Classes, nullptr);
    InitialiserEtatsEcransBulletin(false);
    EXPECT_EQ(EtatsEcransBulletins.ModeReleve, 3);
    InitialiserEtatsEcransBulletin(true);
}

// The footer of a pupil's card on its tabs: a comment and the school-life appraisal typed, the
// council's appraisal emptied (deleted, its row back to one line); the class card keeps the council
// tab only; the tab chosen is shown again at the next opening.
TEST_F(EcranBulletin, PiedDuBulletin) {
    // the council's appraisal is an administrator's
    ASSERT_TRUE(connexion_.Connecter(kSuperviseur));
    AdministrationEcrans.ActiverAssistantAppreciation(false);
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.Pied[3].Affichee = 1;
    b.Pied[3].DefinirPeriodes(1 << 1);
    b.Pied[6].Affichee = 1;
    ModifierModele(b);
    Ouvrir();
    QTabWidget* o = F()->OngletAppreciationsBulletin;
    ASSERT_TRUE(o->isVisible());
    EXPECT_TRUE(o->isTabVisible(1));
    EXPECT_TRUE(o->isTabVisible(2));
    EXPECT_TRUE(o->isTabVisible(3));
    EXPECT_EQ(o->currentIndex(), 2);
    EXPECT_FALSE(F()->LabelApprGenerales->isVisible());
    auto saisir = [this](TVyxStringList* l, EbFrappes::Action a) {
        EbFrappes frappes({std::move(a)});
        const vcl::TRect r = l->CalculerRectangleCellule(1, 0);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, r.Top + 4),
                           QApplication::doubleClickInterval() + 50);
        QApplication::processEvents();
        return frappes.ouverts;
    };
    // the council's appraisal made three lines long, then emptied
    const std::string long_ = "Un trimestre serieux et regulier, des efforts constants dans toutes les matieres, "
                              "une participation active en classe et un travail personnel soigne qui porte ses fruits.";
    EXPECT_GE(saisir(F()->ListeAppreciationsGenerales, [&long_](TChampsSaisieTexteRichEdit* c) {
                  QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
                  c->insertPlainText(QString::fromStdString(long_));
                  QTest::keyClick(c, Qt::Key_Return);
              }),
              1);
    EXPECT_EQ(EnBase(0, 1, A), long_);
    const int L = HauteurLigneBulletin();
    EXPECT_GT(F()->ListeAppreciationsGenerales->LireHauteurLigne(0), L + 4);
    saisir(F()->ListeAppreciationsGenerales, EbVider());
    EXPECT_EQ(EnBase(0, 1, A), "-");
    EXPECT_EQ(F()->ListeAppreciationsGenerales->LireHauteurLigne(0), L + 4);
    // a comment and the school-life appraisal, each on its own tab
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(3).center());
    ASSERT_EQ(o->currentIndex(), 3);
    saisir(F()->ListeCommentaires, EbTaper("Felicitations."));
    EXPECT_EQ(EnBase(0, 4, A), "Felicitations.");
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(1).center());
    ASSERT_EQ(o->currentIndex(), 1);
    saisir(F()->ListeAppreciationCPE, EbTaper("Assidu."));
    EXPECT_EQ(EnBase(0, 7, A), "Assidu.");
    ASSERT_TRUE(AppreciationGeneraleTrouver(A, 7, classe, 1));
    EXPECT_EQ(AppreciationCourante().Service, 0u);
    EXPECT_TRUE(messages.empty());
    Photo("ecran-bulletin-pied-vie-scolaire");
    // the school-life tab comes back at the next opening
    DesactiverAffichageBulletin();
    EXPECT_EQ(OngletAppreciationsBulletinMemorise, 1);
    Ouvrir();
    EXPECT_EQ(F()->OngletAppreciationsBulletin->currentIndex(), 1);
    // the class card: the council alone
    SelectionRessources[kVueRessourceEleves].Vider();
    Rafraichir();
    ASSERT_EQ(F()->Mode, kModeBulletinClasse);
    EXPECT_FALSE(F()->OngletAppreciationsBulletin->isTabVisible(0));
    EXPECT_FALSE(F()->OngletAppreciationsBulletin->isTabVisible(1));
    EXPECT_FALSE(F()->OngletAppreciationsBulletin->isTabVisible(3));
    EXPECT_EQ(F()->OngletAppreciationsBulletin->currentIndex(), 2);
    EXPECT_TRUE(F()->PanelAppreciationsGenerales->isVisible());
}

// Pictures at two size classes, alone in the report-cards tab and docked in the pupil file's
// report-card tab (reached with the mouse), taken with the rights of a user who may enter every
// appraisal. The pupil file's layout is the narrower one: half the base width for the appraisals.
TEST_F(EcranBulletin, ImagesSeulEtDansLaFiche) {
    struct Cas {
        int classe;
        QSize taille;
    } const tailles[] = {{2, {700, 450}}, {5, {1150, 700}}};
    // every figure column shown as wide as a figure; the appraisals no wider than the layout's share
    // (they give up what the figures took) and never squeezed to nothing
    const auto chiffresEtAppreciations = [this](int part) {
        for (int k = kColVolumeHoraire; k <= kColMoyenneSup; ++k) {
            const std::string nom = kNomsColonnesBulletin[size_t(k)];
            if (G()->EstColonneNommeeAffichee(nom)) {
                EXPECT_GE(G()->LireLargeurColonneNommee(nom), LargeurFiguresBulletin()) << nom;
            }
        }
        const int appreciation = G()->LireLargeurColonneNommee("ColAffichageAppreciation1");
        EXPECT_LE(appreciation, part);
        EXPECT_GE(appreciation, std::min(part, 60));
    };
    for (const Cas& c : tailles) {
        SCOPED_TRACE(c.classe);
        disposition_.ClasseLargeur = disposition_.ClasseHauteur = c.classe;
        hote->resize(c.taille);
        Ouvrir();
        int32_t colonnes = 0;
        for (int k = 0; k < kNombreColonnesBulletin; ++k)
            if (G()->EstColonneNommeeAffichee(kNomsColonnesBulletin[size_t(k)])) colonnes |= 1 << k;
        chiffresEtAppreciations(LargeurAppreciationBulletin(false, c.classe, colonnes));
        Photo(("ecran-bulletin-seul-classe-" + std::to_string(c.classe)).c_str());
        DesactiverAffichageBulletin();

        OngletCourant = kOngletDonnees;
        VueRessourceCourante = kVueRessourceEleves;
        DisposerFichesEleve(hote);
        TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
        ASSERT_NE(fiche, nullptr);
        fiche->PanelInfosEleve->setGeometry(0, 0, c.taille.width(), c.taille.height());
        QApplication::processEvents();
        ASSERT_TRUE(fiche->OngletVisible(kFicheBulletin));
        QTest::mouseClick(fiche->OngletInfosEleve->tabBar(), Qt::LeftButton, {},
                          fiche->OngletInfosEleve->tabBar()->tabRect(kFicheBulletin).center());
        ASSERT_EQ(fiche->OngletInfosEleve->currentIndex(), kFicheBulletin);
        ASSERT_TRUE(AffichageBulletinOuvert);
        RafraichirFichesEleve(0);
        RedimensionnerFichesEleve();
        QApplication::processEvents();
        EXPECT_EQ(F()->Mode, kModeBulletinEleve);
        EXPECT_TRUE(F()->PanelBulletin->isVisible());
        EXPECT_EQ(F()->PanelBulletin->parentWidget(), fiche->Panels[kFicheBulletin]);
        chiffresEtAppreciations(LargeurAppreciationBulletin(true, c.classe, colonnes));
        Photo(("ecran-bulletin-fiche-eleve-classe-" + std::to_string(c.classe)).c_str());
        RetirerFichesEleve();
        EXPECT_FALSE(AffichageBulletinOuvert);
        OngletCourant = kOngletBulletins;
        VueRessourceCourante = kVueRessourceClasses;
    }
}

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

// Who may do what on a pupil's report card, each user logged in through the login windows: the
// report-cards tab, the French appraisal (a third teacher's service), the Latin one (the head
// teacher's), the council's appraisal and the class's card, driven with the real mouse and
// keyboard. The base is then written and read back: what was refused left nothing.
class DroitsBulletin : public EcranBulletin, public ::testing::WithParamInterface<CasDroitsBulletin> {
protected:
    void SetUp() override {
        EcranBulletin::SetUp();
        if (HasFatalFailure()) return;
        // nothing stored yet where the users type
        ASSERT_TRUE(AppreciationTrouver(FR, A, 1, classe, 1));
        SupprimerAppreciation();
        ASSERT_TRUE(AppreciationGeneraleTrouver(A, 1, classe, 1));
        SupprimerAppreciation();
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
        OngletAppreciationsBulletinMemorise = 2;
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

    uint32_t p3 = 0;
};

TEST_P(DroitsBulletin, CeQueChacunPeutSurLeBulletin) {
    const CasDroitsBulletin& c = GetParam();
    Connecter(c.Utilisateur);
    if (HasFatalFailure()) return;
    EXPECT_EQ(RegistreCoquille().OngletAutorise(kOngletBulletins), c.Onglet) << "the report-cards tab";

    Ouvrir();
    ASSERT_EQ(F()->Mode, kModeBulletinEleve);
    EXPECT_EQ(Taper(G(), Centre(kColAppreciation1, RangDe(FR)), "Francais solide."), c.Francais) << "French";
    EXPECT_EQ(Taper(G(), Centre(kColAppreciation1, RangDe(LAT)), "Latin soigne."), c.Latin) << "Latin";
    ASSERT_EQ(F()->ListeAppreciationsGenerales->RowCount(), 1);
    EXPECT_EQ(Taper(F()->ListeAppreciationsGenerales, CentreConseil(), "Avis du conseil."), c.Conseil) << "council";
    EXPECT_TRUE(messages.empty()) << "the refusals are silent";
    Photo((std::string("droits-bulletin-") + c.Nom).c_str());

    SelectionRessources[kVueRessourceEleves].Vider();
    Rafraichir();
    if (c.CarteClasse) {
        EXPECT_EQ(F()->Mode, kModeBulletinClasse);
    } else {
        EXPECT_EQ(F()->Mode, kModeBulletinRequete);
        EXPECT_TRUE(F()->TitreRouge);
        EXPECT_EQ(Titre(), TraduireCle("EcnAffBulletinSelectionnezEleve"));
    }

    DesactiverAffichageBulletin();
    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    const auto attendu = [](VerdictDroitsBulletin v, const char* texte) {
        return v == VerdictDroitsBulletin::Faite ? std::string(texte) : std::string("-");
    };
    EXPECT_EQ(EnBase(FR, 1, A), attendu(c.Francais, "Francais solide."));
    EXPECT_EQ(EnBase(LAT, 1, A), attendu(c.Latin, "Latin soigne."));
    EXPECT_EQ(EnBase(0, 1, A), attendu(c.Conseil, "Avis du conseil."));
}

// The row's deletion (the grid's delete command) under the same rights as the French entry above:
// whoever may type the French appraisal deletes it; the others are refused with the message and
// the appraisal stays, in the base written and read back too.
TEST_P(DroitsBulletin, SuppressionDeLaLigne) {
    const CasDroitsBulletin& c = GetParam();
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Francais solide."));
    Connecter(c.Utilisateur);
    if (HasFatalFailure()) return;
    Ouvrir();
    ASSERT_EQ(F()->Mode, kModeBulletinEleve);
    QTest::mouseClick(G()->Client(), Qt::LeftButton, {}, Centre(kColAppreciation1, RangDe(FR)));
    QApplication::processEvents();
    ASSERT_EQ(G()->Courante().Y, RangDe(FR));
    messages.clear();
    F()->BulletinEleveSurSuppression();
    const bool faite = c.Francais == VerdictDroitsBulletin::Faite;
    EXPECT_EQ(messages, faite ? std::vector<std::string>{} : std::vector<std::string>{TraduireCle("EcnAffBulletinSuppressionNonAutorisee")});
    EXPECT_EQ(EnBase(FR, 1, A), faite ? "-" : "Francais solide.");
    DesactiverAffichageBulletin();
    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(EnBase(FR, 1, A), faite ? "-" : "Francais solide.");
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
