// The notebook entry screen over the fixture timetable (weeks from Monday 31 August 2026): the
// occurrence is picked with the mouse on the week, the entry typed with the keys, the Edit menu's
// commands run through the shell's registry as the menu runs them, the dialogs answered, and the
// entries read back from a saved and reopened base. Pictures under build/test-artifacts, named
// with the rights they were taken with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "app/TextesCoupes.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "basefile/ChargementBase.h"
#include "foundation/DateHeure.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CahierTextesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "lessons/JourneeCours.h"
#include "controls/LiensCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDialogue.h"
#include "homework/SaisieCahier.h"
#include "homework/SelectionDocumentJoint.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiCours.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

// Week 5 runs from Monday 28 September 2026: its Tuesday maths of 6A (place 5) and Thursday maths
// (place 12) with DUPONT take place normally; week 4's Tuesday maths is cancelled and replaced.
constexpr int32_t kSemaine = 5;

std::string Utf8SaisieCahier(const std::string& t) { return win::ToQString(t).toStdString(); }

struct EntreeLue {
    bool Existe = false;
    std::string Titre, Contenu;
    uint32_t Categorie = 0;
};

class SaisieCahierEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // the notebook's state of the run, from the test's start
    essai::GardeCrochet<EtatSaisieCahier> gardeEtat{EtatCahier()};
    std::vector<std::string> messages;
    int reponse = vcl::mrYes;
    QTemporaryDir dossier;
    QWidget fenetre;
    QWidget* hote = nullptr;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        EtatCahier() = {};
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(Utf8SaisieCahier(t));
            return reponse;
        };
        // the year's working days as the base's parameters give them
        ParametresBase& p = ParametresBaseCourante();
        p.PremierJour = quinzaine.calendrier.PremierJour;
        p.DernierJour = quinzaine.calendrier.DernierJour;
        p.JoursOuvres = quinzaine.grille.JoursOuvres;
        // an entry of LEROY's elsewhere in the year: the notebook rights still wait for one
        ASSERT_TRUE(CreerCahierDeTexte("ailleurs", e.lundi5, essai::Semaines({1})));
        SelectionRessources[kVueRessourceProfesseurs].Remplacer(e.dupont);
        SelectionRessources[kVueRessourceClasses].Remplacer(e.sixieme);
        // the publication options a new base gets
        OptionsPublicationDeclarerDefauts();
        fenetre.resize(1280, 760);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1280, 760);
        fenetre.show();
    }
    void TearDown() override {
        RetirerSaisieCahier();
        SelectionRessources.Reinitialiser();
        EssaiEmploiDuTemps::TearDown();
    }

    TFicheAffSaisieCahier* Ouvrir(bool parClasse) {
        AfficherSaisieCahier(hote, parClasse);
        QApplication::processEvents();
        return FicheSaisieCahier();
    }
    TFicheAffSaisieCahier* F() { return FicheSaisieCahier(); }

    // The date typed into the picker, then Enter.
    void TaperDate(const char* texte) {
        vcl::TDateTimePicker* d = F()->SaisieDate;
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(10, d->height() / 2));
        QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d, texte);
        QTest::keyClick(d, Qt::Key_Return);

        QApplication::processEvents();
    }
    // A press on the teacher's week at the place of the week.
    void CliquerPlace(uint32_t place, Qt::KeyboardModifiers touches = {}) {
        TGrilleZoom* g = F()->GrilleVyxProf.get();
        ASSERT_TRUE(g);
        const int parJour = int(PlacesParJourGrille());
        // the grid's columns start at its first day shown
        const TCoordonneeGrille c{int(place) / parJour - (g->PremierJour() - 1), int(place) % parJour};
        const vcl::TRect r = g->RectangleCellule(c);
        QTest::mouseClick(g->PanelCellules(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    // A click on the class's week, on the block of the course.
    void CliquerCours(uint32_t cours) {
        TGrilleZoom* g = F()->GrilleVyxProf.get();
        ASSERT_TRUE(g);
        for (int32_t i = 0; i < g->NombreJournees(); ++i)
            for (const auto& b : g->Journee(i)->Blocs())
                if (b->PositionCours(cours) > 0 && b->Forme()) {
                    QTest::mouseClick(b->Forme(), Qt::LeftButton, {}, QPoint(b->Forme()->width() / 2, b->Forme()->height() / 2));
                    QApplication::processEvents();
                    return;
                }
        ADD_FAILURE() << "no block of course " << cours;
    }
    void TaperTitre(const std::string& texte) {
        vcl::TCustomEdit* t = F()->EditTitre;
        QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(10, t->height() / 2));
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        if (texte.empty()) QTest::keyClick(t, Qt::Key_Backspace);
        else QTest::keyClicks(t, QString::fromStdString(texte));
        QTest::keyClick(t, Qt::Key_Return);
        QApplication::processEvents();
    }
    static bool Commande(const char* id) {
        if (!RegistreCoquille().Active(id)) return false;
        const bool fait = RegistreCoquille().Executer(id);
        QApplication::processEvents();
        return fait;
    }

    static EntreeLue Lire(uint32_t cours, int32_t semaine = kSemaine) {
        EntreeLue l;
        if (!CahierDeTexteExiste(cours, essai::Semaines({semaine}))) return l;
        const CahierDeTexte& c = CahierDeTexteCourant();
        l.Existe = true;
        l.Titre = c.Titre.Texte();
        l.Categorie = c.Categorie;
        if (c.Contenu) RecupererTexteChaine(c.Contenu, l.Contenu);
        return l;
    }
    static uint32_t Entree(uint32_t cours, const std::string& titre, const std::string& contenu = {}, uint32_t categorie = 0) {
        EXPECT_TRUE(CreerCahierDeTexte(titre, cours, essai::Semaines({kSemaine})));
        const uint32_t n = CahierDeTexteNumeroCourant();
        if (!contenu.empty()) {
            EXPECT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine(contenu)));
        }
        if (categorie) {
            EXPECT_TRUE(ModifierNatureCahierDeTexte(categorie));
        }
        return n;
    }

    void EnregistrerEtRelire() {
        RetirerSaisieCahier();
        const std::string chemin = dossier.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
    void Image(const std::string& nom) {
        QApplication::processEvents();
        test::SauverImage(&fenetre, nom);
    }
};

// The supervisor on DUPONT's week: the picker's date sets the week, a press on Tuesday's maths shows
// its occurrence, a typed title creates its entry; a title of blanks on Thursday creates none. Both
// are read back from the saved base.
TEST_F(SaisieCahierEcran, TitreTapeCreeLEntreeEtTitreBlancAucune) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieCahierDeTexte());
    ASSERT_TRUE(Ouvrir(false));
    EXPECT_EQ(F()->ProfesseurAffiche(), e.dupont);
    TaperDate("29/09/2026");
    EXPECT_EQ(F()->SemaineChoisie(), kSemaine);
    CliquerPlace(5);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.mardi);
    EXPECT_EQ(EtatCahier().DateAfficheeCahier, Q::Jour(29));
    EXPECT_EQ(F()->CahierAffiche(), 0u) << "nothing typed yet";
    EXPECT_TRUE(F()->EditTitre->isEnabled());
    EXPECT_TRUE(F()->BtnSuivant->isEnabled()) << "Thursday's maths follows";
    EXPECT_EQ(Utf8SaisieCahier(F()->BtnSuivant->Hint()), "Cours suivant de 6A : le 01/10/2026");
    TaperTitre("Les fractions");
    EXPECT_NE(F()->CahierAffiche(), 0u);
    // the content typed, stored when the next click (on Thursday's lesson) leaves the editor
    QTest::mouseClick(F()->MemoContenu->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClicks(F()->MemoContenu, "Page 12, exercices 1 et 2");
    Image("SaisieCahier-superviseur-titre");

    CliquerPlace(12);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.jeudi);
    TaperTitre("    ");
    EXPECT_EQ(F()->CahierAffiche(), 0u);
    // Ctrl and a click let the occurrence go: the caption and its hint say to pick one
    CliquerPlace(12, Qt::ControlModifier);
    EXPECT_EQ(EtatCahier().CoursSelectionneCahier, 0u);
    EXPECT_EQ(Utf8SaisieCahier(F()->PanelTitreCahier->Hint()), " " + Utf8SaisieCahier(TraduireCle("EcnAffSaisieCahierSelectionnerCours")));
    EXPECT_FALSE(F()->EditTitre->isEnabled());

    EnregistrerEtRelire();
    EXPECT_EQ(Lire(e.mardi).Titre, "Les fractions");
    EXPECT_EQ(Lire(e.mardi).Contenu, "Page 12, exercices 1 et 2");
    EXPECT_FALSE(Lire(e.jeudi).Existe) << "a title of blanks creates no entry";

    // a title typed then taken away again: the entry, left empty, goes at the refresh
    ASSERT_TRUE(Ouvrir(false));
    TaperDate("29/09/2026");
    CliquerPlace(12);
    TaperTitre("Provisoire");
    ASSERT_NE(F()->CahierAffiche(), 0u);
    TaperTitre("");
    EXPECT_EQ(F()->CahierAffiche(), 0u);
    EnregistrerEtRelire();
    EXPECT_FALSE(Lire(e.jeudi).Existe);
    EXPECT_EQ(Lire(e.mardi).Titre, "Les fractions");
}

// The publication box follows the occurrence's end: a past occurrence's entry is published and its
// box cannot change; a coming one's box is free, and ticking it publishes the entry. (The clock is
// the machine's: the coming occurrence is in the year's last weeks.)
TEST_F(SaisieCahierEcran, PublicationSuitLaFinDeLaSeance) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_LT(Q::Jour(29), double(Maintenant()));
    ASSERT_GT(Q::Jour(22, 6), double(Maintenant()));
    Entree(e.mardi, "Passe");
    ASSERT_TRUE(CreerCahierDeTexte("A venir", e.mardi, essai::Semaines({43})));
    ASSERT_TRUE(Ouvrir(false));
    TaperDate("29/09/2026");
    CliquerPlace(5);
    ASSERT_NE(F()->CahierAffiche(), 0u);
    EXPECT_TRUE(F()->CBPublie->Checked()) << "over, so published";
    EXPECT_FALSE(F()->CBPublie->isEnabled());
    EXPECT_FALSE(F()->LabelPublication->isVisible());

    TaperDate("22/06/2027");
    ASSERT_EQ(F()->SemaineChoisie(), 43);
    CliquerPlace(5);
    ASSERT_EQ(Utf8SaisieCahier(F()->EditTitre->Text()), "A venir");
    EXPECT_FALSE(F()->CBPublie->Checked());
    ASSERT_TRUE(F()->CBPublie->isEnabled());
    EXPECT_TRUE(F()->LabelPublication->isVisible());
    QTest::mouseClick(F()->CBPublie, Qt::LeftButton, {}, QPoint(6, F()->CBPublie->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(F()->CBPublie->Checked());
    Image("SaisieCahier-superviseur-publication");
    EnregistrerEtRelire();
    ASSERT_TRUE(CahierDeTexteExiste(e.mardi, essai::Semaines({43})));
    EXPECT_EQ(CahierDeTexteCourant().Publie, 1);
}

// The file button pressed on an occurrence without entry, the dialog closed with nothing attached:
// no entry is left, on the screen nor in the saved base.
TEST_F(SaisieCahierEcran, PieceJointeSansRienAttacherNeLaissePasDEntree) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir(false));
    TaperDate("29/09/2026");
    CliquerPlace(12);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.jeudi);
    ASSERT_TRUE(F()->BtnPieceJointe->isEnabled());
    bool ouvert = false;
    {
        test::Repondeur<TFicheSelectionDocumentJoint> r([&](TFicheSelectionDocumentJoint* d) {
            // files up to the web publication's default size, 1 Mo
            ouvert = d->Entree != 0 && d->Nature == kSelectionDocumentsFichiers && d->TailleMaximum == 1000;
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        QTest::mouseClick(F()->BtnPieceJointe, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_TRUE(ouvert) << "the dialog opened on the entry made for it";
    EXPECT_EQ(F()->CahierAffiche(), 0u);
    EnregistrerEtRelire();
    EXPECT_FALSE(Lire(e.jeudi).Existe);
}

// The notebook's tab of the web publication, read when the screen opens: files and links follow its
// two switches, a suspended publication is said when the base already holds documents (which stay
// shown), and the file dialog takes its size limit.
TEST_F(SaisieCahierEcran, PublicationDuCahierSuitLOngletDuWeb) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t cahier = OngletCatalogue(Onglet_CahierDeTexte);
    ASSERT_NE(cahier, 0u);
    ASSERT_TRUE(EcrireEntierOption(5000, cahier, "TailleDocument", 0));
    const struct {
        bool Documents, Liens, DansLaBase;
        const char* Message; // nullptr: none
    } cas[] = {
        {true, true, false, nullptr},
        {false, false, false, nullptr},
        {true, true, true, nullptr},
        {false, true, true, "EcnAffSaisieCahierPublierDocumentsSuspendus"},
        {true, false, true, "EcnAffSaisieCahierPublierUrlSuspendus"},
        {false, false, true, "EcnAffSaisieCahierPublierURLDocsSuspendus"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.Documents) + std::to_string(c.Liens) + std::to_string(c.DansLaBase));
        EcrireBooleenOption(c.Documents, cahier, "PublierDocuments", 0);
        EcrireBooleenOption(c.Liens, cahier, "PublierUrl", 0);
        ASSERT_EQ(LireBooleenOption(cahier, "PublierDocuments", 0), c.Documents);
        if (c.DansLaBase && DocumentsJointsCompter() == 0) {
            DocumentJoint lien{};
            lien.Nature = kNatureDocumentLien;
            lien.Professeur = e.dupont;
            lien.Libelle.Affecter("Site des maths");
            lien.Adresse.Affecter("https://exemple.fr/maths");
            ASSERT_TRUE(AjouterDocumentJoint(lien, 0, Entree(e.mardi, "Source"), false, Q::Jour(29)));
        }
        messages.clear();
        ASSERT_TRUE(Ouvrir(false));
        EXPECT_EQ(messages, c.Message ? std::vector<std::string>{Utf8SaisieCahier(TraduireCle(c.Message))} : std::vector<std::string>{});
        TaperDate("29/09/2026");
        CliquerPlace(12);
        ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.jeudi);
        EXPECT_EQ(F()->PanelPieceJointe->isVisible(), c.Documents || c.DansLaBase);
        EXPECT_EQ(F()->PanelSiteInternet->isVisible(), c.Liens || c.DansLaBase);
        EXPECT_EQ(F()->BtnPieceJointe->isEnabled(), c.Documents);
        EXPECT_EQ(F()->BtnSiteInternet->isEnabled(), c.Liens);
        if (c.Documents && c.DansLaBase) {
            int32_t taille = 0;
            test::Repondeur<TFicheSelectionDocumentJoint> r([&](TFicheSelectionDocumentJoint* d) {
                taille = d->TailleMaximum;
                QTest::mouseClick(d->BtnValider, Qt::LeftButton);
            });
            QTest::mouseClick(F()->BtnPieceJointe, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(taille, 5000) << "the size the web tab gives";
        }
        if (c.Message && !c.Documents && !c.Liens) Image("saisie-cahier-publication-suspendue-superviseur");
        RetirerSaisieCahier();
        QApplication::processEvents();
    }
}

// Week 7's Friday is a public holiday: its empty cells are hatched black and white, while
// Thursday's empty cell of the same hour shows the grid's plain colour.
TEST_F(SaisieCahierEcran, JourFerieHachureSurLaGrille) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir(false));
    TaperDate("12/10/2026");
    ASSERT_EQ(F()->SemaineChoisie(), 7);
    TGrilleZoom* g = F()->GrilleVyxProf.get();
    ASSERT_TRUE(g);
    g->PanelCellules()->repaint();
    const QImage image = g->PanelCellules()->grab().toImage();
    const int parJour = int(PlacesParJourGrille());
    auto noirsEtBlancs = [&](int jour) {
        const vcl::TRect r = g->RectangleCellule(TCoordonneeGrille{jour - (g->PremierJour() - 1), parJour - 1});
        int noirs = 0, blancs = 0;
        for (int x = r.Left + 6; x < r.Right - 6; ++x)
            for (int y = r.Top + 6; y < r.Bottom - 6; ++y) {
                const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                noirs += p == 0;
                blancs += p == 0xFFFFFF;
            }
        return std::pair(noirs, blancs);
    };
    const auto [noirsVendredi, blancsVendredi] = noirsEtBlancs(4);
    EXPECT_GT(noirsVendredi, 20) << "the holiday is hatched";
    EXPECT_GT(blancsVendredi, 20);
    EXPECT_EQ(noirsEtBlancs(3).first, 0) << "a worked day is not";
    Image("SaisieCahier-superviseur-jour-ferie");
}

// At each width class of the main window, on a host of its size, the screen shows every text whole
// and keeps its grid and its work list inside the host.
TEST_F(SaisieCahierEcran, DispositionSuitLaClasseDeLargeur) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    essai::GardeCrochet<TDispositionFenetrePrincipale*> garde{DispositionFenetrePrincipale};
    TDispositionFenetrePrincipale disposition;
    DispositionFenetrePrincipale = &disposition;
    fenetre.resize(1400, 760);
    hote->setGeometry(0, 0, 1400, 760);
    ASSERT_TRUE(Ouvrir(false));
    struct Cas {
        int Classe, Largeur, Hauteur;
    };
    for (const Cas& k : {Cas{2, 1024, 700}, Cas{4, 1280, 720}, Cas{6, 1400, 760}, Cas{6, 1300, 690}}) {
        SCOPED_TRACE("class " + std::to_string(k.Classe) + ", " + std::to_string(k.Largeur) + "x" + std::to_string(k.Hauteur));
        disposition.ClasseLargeur = k.Classe;
        fenetre.resize(k.Largeur, k.Hauteur);
        hote->setGeometry(0, 0, k.Largeur, k.Hauteur);
        DisposerSaisieCahier();
        QApplication::processEvents();
        for (const essai_textes::TexteCoupe& c : essai_textes::TextesCoupes(hote))
            ADD_FAILURE() << "cut: \"" << c.Texte << "\" in " << c.Controle << ", " << c.Besoin << " for " << c.Place;
        for (QWidget* w : {static_cast<QWidget*>(F()->PanelGrilleEtNavigation), static_cast<QWidget*>(F()->PanelListeTAF)}) {
            const QRect r(w->mapTo(hote, QPoint(0, 0)), w->size());
            EXPECT_TRUE(hote->rect().contains(r)) << w->objectName().toStdString() << " reaches past the host";
        }
    }
    Image("SaisieCahier-superviseur-classe-6");
}

// A date that is no working day is refused and the picker shows the occurrence's date again; the
// occurrence stays the same. The next lesson's button then selects its day in the grid.
TEST_F(SaisieCahierEcran, DateRefuseeRevientALaDateDeLaSeance) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir(false));
    TaperDate("29/09/2026");
    CliquerPlace(5);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.mardi);
    TaperDate("03/10/2026"); // a Saturday
    EXPECT_EQ(F()->SaisieDate->Date(), Q::Jour(29));
    EXPECT_EQ(F()->DateSeance(), Q::Jour(29));
    EXPECT_EQ(EtatCahier().CoursSelectionneCahier, e.mardi);
    EXPECT_EQ(F()->SemaineChoisie(), kSemaine);

    // the next lesson, Thursday's, reached with its button: its day becomes the selected column
    const int colonneMardi = F()->GrilleVyxProf->ColonneSelectionnee();
    QTest::mouseClick(F()->BtnSuivant, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.jeudi);
    EXPECT_EQ(F()->DateSeance(), Q::Jour(1, 10));
    EXPECT_EQ(F()->GrilleVyxProf->ColonneSelectionnee(), colonneMardi + 2) << "Thursday, two days after Tuesday";
}

// Copy on Tuesday, paste on Thursday which holds an entry: the question is asked, and on Yes
// Thursday's entry is replaced by a copy of the title, the category and the whole content (2,000
// characters), without the published flag.
TEST_F(SaisieCahierEcran, CollerSurUneEntreeExistanteCopieToutLeContenu) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    CreerCategoriesCahierDeTexteParDefaut();
    ASSERT_TRUE(StockageAllerAuPremier(UniteCategoriesCahierDeTexte().Table(), 0));
    const uint32_t categorie = StockageNumeroRecordCourant(UniteCategoriesCahierDeTexte().Table());
    std::string long2000;
    for (int i = 0; long2000.size() < 2000; ++i) long2000 += "mot" + std::to_string(i) + " ";
    long2000.resize(2000);
    long2000.back() = 'z';
    const uint32_t source = Entree(e.mardi, "Source", long2000, categorie);
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), source) && ModifierPublicationCahierDeTexte(true));
    // its work for the next lesson and a link of its own
    ASSERT_TRUE(CreerTravailAFaire("Exercice 1", kTravailAFaire, source, Q::Jour(1, 10)));
    DocumentJoint lien{};
    lien.Nature = kNatureDocumentLien;
    lien.Professeur = e.dupont;
    lien.Libelle.Affecter("Site des maths");
    lien.Adresse.Affecter("https://exemple.fr/maths");
    ASSERT_TRUE(AjouterDocumentJoint(lien, 0, source, false, Q::Jour(29)));
    Entree(e.jeudi, "Ancien", "a garder ?");

    ASSERT_TRUE(Ouvrir(false));
    TaperDate("29/09/2026");
    CliquerPlace(5);
    ASSERT_EQ(F()->CahierAffiche(), source);
    EXPECT_EQ(Utf8SaisieCahier(F()->MemoContenu->Text()).size(), Utf8SaisieCahier(long2000).size()) << "the whole content shown";
    EXPECT_FALSE(RegistreCoquille().Active(kCmdCollerCahierDeTexte)) << "nothing copied yet";
    ASSERT_TRUE(Commande(kCmdCopierCahierDeTexte));
    EXPECT_EQ(EtatCahier().CahierDeTexteCopie, source);

    CliquerPlace(12);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.jeudi);
    reponse = vcl::mrNo;
    ASSERT_TRUE(Commande(kCmdCollerCahierDeTexte));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), Utf8SaisieCahier(TraduireCle("EcnAffSaisieCahierConfirmerCollerCahierSurExistant")));
    EXPECT_EQ(Lire(e.jeudi).Titre, "Ancien") << "No keeps it";
    reponse = vcl::mrYes;
    ASSERT_TRUE(Commande(kCmdCollerCahierDeTexte));
    EXPECT_EQ(Utf8SaisieCahier(F()->EditTitre->Text()), "Source");
    EXPECT_EQ(Utf8SaisieCahier(F()->ListeSiteInternet->Caption()), "Site des maths");
    Image("SaisieCahier-superviseur-colle");

    EnregistrerEtRelire();
    const EntreeLue l = Lire(e.jeudi);
    ASSERT_TRUE(l.Existe);
    EXPECT_EQ(l.Titre, "Source");
    EXPECT_EQ(l.Categorie, categorie);
    EXPECT_EQ(l.Contenu.size(), 2000u);
    EXPECT_EQ(l.Contenu, long2000);
    ASSERT_TRUE(CahierDeTexteExiste(e.jeudi, essai::Semaines({kSemaine})));
    EXPECT_EQ(CahierDeTexteCourant().Publie, 0) << "the published flag is not copied";
    const uint32_t colle = CahierDeTexteNumeroCourant();
    EXPECT_EQ(CahierDeTexteCompterTravaux(colle), 1u) << "the work comes with it";
    EXPECT_EQ(CahierDeTexteCompterLiens(colle), 1u) << "the document is linked, not copied";
    EXPECT_EQ(Lire(e.mardi).Contenu, long2000) << "the copied entry stays";
}

// The copied entry deleted elsewhere before the paste: the paste is refused with its message, asks
// nothing and Thursday's entry stays whole.
TEST_F(SaisieCahierEcran, CollerApresSuppressionDeLaCopieRefuseSansRienPerdre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t source = Entree(e.mardi, "Source", "texte");
    Entree(e.jeudi, "Ancien", "a garder");
    ASSERT_TRUE(Ouvrir(false));
    TaperDate("29/09/2026");
    CliquerPlace(5);
    ASSERT_TRUE(Commande(kCmdCopierCahierDeTexte));
    ASSERT_TRUE(SupprimerCahierDeTexteNumero(source)) << "deleted on another station";
    CliquerPlace(12);
    ASSERT_TRUE(Commande(kCmdCollerCahierDeTexte));
    ASSERT_EQ(messages.size(), 1u) << "no question before the check";
    EXPECT_EQ(messages.back(), Utf8SaisieCahier(TraduireCle("EcnAffSaisieCahierCDTCopierExistePas")));
    EXPECT_EQ(Utf8SaisieCahier(F()->EditTitre->Text()), "Ancien");

    EnregistrerEtRelire();
    const EntreeLue l = Lire(e.jeudi);
    EXPECT_EQ(l.Titre, "Ancien");
    EXPECT_EQ(Utf8SaisieCahier(l.Contenu), "a garder");
    EXPECT_FALSE(Lire(e.mardi).Existe);
}

// The shown entry pasted onto itself: nothing is asked and nothing goes (a replacement would delete
// the very entry it copies).
TEST_F(SaisieCahierEcran, CollerSurElleMemeNeSupprimeRien) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Entree(e.mardi, "Source", "texte");
    ASSERT_TRUE(Ouvrir(false));
    TaperDate("29/09/2026");
    CliquerPlace(5);
    ASSERT_TRUE(Commande(kCmdCopierCahierDeTexte));
    ASSERT_TRUE(Commande(kCmdCollerCahierDeTexte));
    EXPECT_TRUE(messages.empty());
    EnregistrerEtRelire();
    EXPECT_EQ(Lire(e.mardi).Titre, "Source");
    EXPECT_EQ(Lire(e.mardi).Contenu, "texte");
}

// Week 4's Tuesday maths is cancelled and replaced: its entry shows, read-only, to a user with the
// entry rights, and the Edit commands that change it stay off.
TEST_F(SaisieCahierEcran, SeanceAnnuleeEnLectureSeule) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(CreerCahierDeTexte("Prevu", e.mardi, essai::Semaines({4})));
    ASSERT_TRUE(Ouvrir(false));
    TaperDate("22/09/2026");
    ASSERT_EQ(F()->SemaineChoisie(), 4);
    CliquerPlace(5);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.mardi);
    EXPECT_TRUE(F()->SeanceEnLectureSeule());
    EXPECT_EQ(Utf8SaisieCahier(F()->EditTitre->Text()), "Prevu");
    EXPECT_FALSE(F()->PanelDetailCDT->isEnabled());
    EXPECT_FALSE(F()->CBPublie->isEnabled());
    EXPECT_FALSE(RegistreCoquille().Active(kCmdSupprimerCahierDeTexte)) << "an enabled delete would do nothing";
    ASSERT_TRUE(Commande(kCmdCopierCahierDeTexte));
    EXPECT_FALSE(RegistreCoquille().Active(kCmdCollerCahierDeTexte));
    Image("SaisieCahier-superviseur-seance-annulee");
}

// LEROY logged in with a profile that lets him write the notebook: per teacher his own week, his
// typed title kept; per class (6A) the consultation caption, nothing editable, paste on his own
// next lesson done, and paste and delete off on DUPONT's course.
TEST_F(SaisieCahierEcran, EnseignantSaisitSonCahierEtConsulteParClasse) {
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    for (int i : {0, 1, 4, 5, 6, 9, 10}) horsLigne[i] = 1;
    for (int i : {0, 1, 2, 4, 6, 11, 12, 16, 29, 32, 33, 39, 40, 41, 43, 44, 45, 50}) enseignant[i] = 1;
    ASSERT_TRUE(CreerAutorisationProfesseur("Cahier", horsLigne, enseignant, web));
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy, "Cahier"));
    ASSERT_TRUE(connexion.ConnecterProfesseur(e.leroy));
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieCahierDeTexte());
    ASSERT_TRUE(Ouvrir(false));
    EXPECT_FALSE(F()->PanelNomProfesseur->isVisible()) << "his own week";
    EXPECT_EQ(F()->ProfesseurAffiche(), e.leroy);
    EXPECT_EQ(Utf8SaisieCahier(F()->LAbelTitreAffichage->Caption()), " " + Utf8SaisieCahier(TraduireCle("EcnAffSaisieCahierTitreFicheProf")) + "  ");
    TaperDate("28/09/2026");
    CliquerPlace(1);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.lundiA);
    TaperTitre("Exercices 3 et 4");
    ASSERT_NE(F()->CahierAffiche(), 0u);
    EXPECT_TRUE(RegistreCoquille().Active(kCmdSupprimerCahierDeTexte));
    ASSERT_TRUE(Commande(kCmdCopierCahierDeTexte));
    Image("SaisieCahier-enseignant-LEROY");

    RetirerSaisieCahier();
    ASSERT_TRUE(Ouvrir(true));
    EXPECT_EQ(Utf8SaisieCahier(F()->LAbelTitreAffichage->Caption()),
              " " + Utf8SaisieCahier(TraduireCle("EcnAffSaisieCahierTitreConsultFicheProf")) + "  ");
    CliquerCours(e.lundiA);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.lundiA);
    EXPECT_FALSE(F()->PanelDetailCDT->isEnabled());
    EXPECT_TRUE(RegistreCoquille().Active(kCmdSupprimerCahierDeTexte)) << "his own course";
    // his next French lesson of 6A, reached with the button, takes the copy
    ASSERT_TRUE(F()->BtnSuivant->isEnabled());
    QTest::mouseClick(F()->BtnSuivant, Qt::LeftButton);
    QApplication::processEvents();
    const uint32_t suivant = EtatCahier().CoursSelectionneCahier;
    const int32_t semaineSuivante = F()->SemaineChoisie();
    ASSERT_NE(suivant, 0u);
    ASSERT_EQ(F()->CahierAffiche(), 0u);
    ASSERT_TRUE(RegistreCoquille().Active(kCmdCollerCahierDeTexte)) << "his own course";
    ASSERT_TRUE(Commande(kCmdCollerCahierDeTexte));
    EXPECT_EQ(Utf8SaisieCahier(F()->EditTitre->Text()), "Exercices 3 et 4") << "an enabled paste pastes";

    CliquerCours(e.mardi);
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, e.mardi);
    EXPECT_EQ(F()->ProfesseurAffiche(), e.dupont);
    EXPECT_FALSE(F()->PanelDetailCDT->isEnabled()) << "per class a teacher only reads";
    EXPECT_FALSE(RegistreCoquille().Active(kCmdCollerCahierDeTexte)) << "not his course";
    Image("SaisieCahier-enseignant-LEROY-par-classe");

    EnregistrerEtRelire();
    EXPECT_EQ(Lire(e.lundiA).Titre, "Exercices 3 et 4");
    EXPECT_EQ(Lire(suivant, semaineSuivante).Titre, "Exercices 3 et 4");
    EXPECT_FALSE(Lire(e.mardi).Existe);
}

} // namespace
} // namespace tvl
