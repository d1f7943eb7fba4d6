// The commands on the people chosen in the lists, in the real main window, as two users logged in
// see them: the supervisor SPR and BUR, an office user of a modification group without the rights
// on the staff, on changing the teachers' and the pupils' files and the photos, nor on the marks
// files. Menus opened and entries clicked with the mouse; what a command changes is saved, the base
// closed and opened again, and checked there. Pictures name the user whose rights they show.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "dialogs/DonneeAgents.h"
#include "dialogs/ListeMatieres.h"
#include "foundation/Codage.h"
#include "people/FicheDonnees.h"
#include "objectdb/Traduction.h"
#include "controls/VclDialogue.h"
#include "people/FicheServices.h"
#include "people/FichiersNotesProfesseurs.h"
#include "imports/professeurs/FicheValidationFichierNotes.h"
#include "imports/professeurs/ImportFichiersNotes.h"
#include "people/ListesRessources.h"
#include "people/ListeProfesseurs.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlAgent.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/ListeAgents.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// the office user, whose group lacks the rights on the people's files
constexpr ::essai::CompteEssai kBureau{"BUR", "BUREAU"};
constexpr ::essai::CompteEssai kSuperviseur = ::essai::kSuperviseur;

class CommandesPersonnesFenetre : public essai_coquille::FenetreEssai {
public:
    // the users log in through the login window: the built-in supervisor, and BUR in an office group
    ::essai::ConnexionEssai connexion_{{{kBureau, "Bureau", ngModification,
                                         ::essai::SansDroits({Droit::SBAccesListePersonnel, Droit::SBModifListePersonnel,
                                                              Droit::SBModifFicheProfesseur, Droit::SBModifFicheEleve,
                                                              Droit::SBModifPhotoEleve, Droit::SBGenererFichierNotes})}}};
    essai::GardeCrochet<std::string> photos_{RepertoireEchangePhotos};
    QTemporaryDir dossier;
    std::string chemin;
    uint32_t classe = 0;
    std::vector<uint32_t> eleves, professeurs;
    uint32_t maths = 0, francais = 0;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Connecter(kSuperviseur));
        RepertoireEchangePhotos = dossier.path().toStdString() + "/";

        OuvrirFenetre(1280, 760);
        chemin = dossier.filePath("College.TVL").toStdString();
        ASSERT_NO_FATAL_FAILURE(NouvelleBase(chemin));
        ASSERT_TRUE(CreerClasse("6A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (const char* nom : {"BERNARD", "DUBOIS", "MARTIN"}) {
            ASSERT_TRUE(CreerEleve(nom, "Eva", classe, 39000));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        for (const char* nom : {"BLANC", "ROUX"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Luc"));
            professeurs.push_back(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
        }
        ExtraireTousProfesseurs(true);
        ASSERT_TRUE(CreerMatiere("Mathematiques", "MA", 0, 0x00A0A0, false));
        maths = StockageNumeroRecordCourant(UniteMatieres().Table());
        ASSERT_TRUE(CreerMatiere("Francais", "FR", 0, 0x00A0A0, false));
        francais = StockageNumeroRecordCourant(UniteMatieres().Table());
        for (auto [matiere, professeur] : {std::pair{maths, professeurs[0]}, std::pair{francais, professeurs[1]}}) {
            Service s;
            ServicesInitialiserEnregistrement(s);
            s.Matiere = matiere;
            s.Professeur = professeur;
            s.Classe = classe;
            ASSERT_TRUE(ServicesCreer(s, nullptr, true));
        }
        EnregistrerBase(0);
        TournerJusquAOisivete();
    }

    // That user logged in through the login window, then the data tab made again for his rights.
    void Connecter(::essai::CompteEssai compte) {
        ASSERT_TRUE(connexion_.Connecter(compte));
        if (BaseChargee()) {
            SelectionnerOnglet(0, 0, true);
            TournerJusquAOisivete();
        }
    }
    static bool EstSuperviseur(::essai::CompteEssai compte) { return std::string(compte.Login) == kSuperviseur.Login; }

    // Every question answered Yes from now on.
    void RepondreOui() {
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
        };
    }
    // The entry of a menu (sub-menus opened on the way) clicked with the mouse; False when it is
    // not there or greyed.
    static bool Cliquer(const std::vector<std::string>& chemin, const std::string& id, const std::string& photo = {}) {
        QMenu* m = OuvrirMenu(chemin[0].c_str());
        if (!m) return false;
        for (size_t i = 1; i < chemin.size(); ++i) {
            QMenu* sous = FicheMenus()->Menu(chemin[i]);
            if (!sous || !sous->menuAction()->isVisible()) return false;
            if (!OuvrirSousMenu(m, sous->menuAction())) return false;
            m = sous;
        }
        QAction* a = FicheMenus()->Action(id);
        if (!photo.empty()) test::SauverImage(m, photo);
        if (!a || !a->isVisible() || !a->isEnabled()) {
            // Escape closes each menu open, as the user would
            for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                TournerJusquAOisivete();
            }
            if (QApplication::focusWidget() == FicheMenus()->BarreMenus) QTest::keyClick(FicheMenus()->BarreMenus, Qt::Key_Escape);
            TournerJusquAOisivete();
            return false;
        }
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        TournerJusquAOisivete();
        return true;
    }
    // A sub-menu opened from its entry: the mouse over it, then the right arrow.
    static bool OuvrirSousMenu(QMenu* m, QAction* entree) {
        QTest::mouseMove(m, m->actionGeometry(entree).center());
        m->setActiveAction(entree);
        QTest::keyClick(m, Qt::Key_Right);
        TournerJusquAOisivete();
        return entree->menu() && entree->menu()->isVisible();
    }
    // A row of a resource list clicked (Ctrl to add it), then the record it chose.
    static uint32_t CliquerLigne(int vue, TVyxSortedStringList* liste, int rang, Qt::KeyboardModifiers touches = {}) {
        vcl::TRect r;
        liste->Liste->RectangleCellule(0, liste->Liste->FixedRows() + rang, r);
        QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, touches, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
        TournerJusquAOisivete();
        return SelectionRessources[vue].OrdreSelection().empty() ? 0 : SelectionRessources[vue].OrdreSelection().back();
    }
    void ReouvrirBase() {
        EnregistrerBase(0);
        TournerJusquAOisivete();
        ASSERT_FALSE(BaseModifiee());
        FermerBase();
        TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
    }
};

// The display menu's staff and inspector pages: each opens its own page for the supervisor; for BUR,
// who may not see them, they are greyed rather than landing on another page.
TEST_F(CommandesPersonnesFenetre, LesAffichagesDesPersonnelsSelonLUtilisateur) {
    struct Cas {
        const char* Commande;
        int PageOnglet;
        int Page;
    };
    const Cas cas[] = {
        {"CmdAfficherListePersonnel", kPagePersonnels, kPageListeAgents},
        {"CmdAfficherFichePersonnel", kPagePersonnels, kPageFicheAgents},
        {"CmdAfficherListeInspecteur", kPageInspecteurs, kPageListeAgents},
        {"CmdAfficherFicheInspecteur", kPageInspecteurs, kPageFicheAgents},
    };
    for (::essai::CompteEssai compte : {kSuperviseur, kBureau}) {
        SCOPED_TRACE(compte.Login);
        ASSERT_NO_FATAL_FAILURE(Connecter(compte));
        const bool voit = EstSuperviseur(compte);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Commande);
            SelectionnerOnglet(kOngletDonnees, kPageMatieres, true);
            TournerJusquAOisivete();
            const std::string photo = std::string("affichage-menu-") + compte.Login;
            EXPECT_EQ(Cliquer({"MenuAffichage"}, c.Commande, c.Page == kPageListeAgents && c.PageOnglet == kPagePersonnels ? photo : ""), voit);
            if (!voit) {
                EXPECT_EQ(PageDonneesCourante(), kPageMatieres) << "nothing moved";
                continue;
            }
            EXPECT_EQ(OngletCourant, kOngletDonnees);
            EXPECT_EQ(PageDonneesCourante(), c.PageOnglet);
            const bool inspecteur = c.PageOnglet == kPageInspecteurs;
            EXPECT_EQ(inspecteur ? PageDonneeInspecteurCourante() : PageDonneePersonnelCourante(), c.Page);
            test::SauverImage(f, std::string("affichage-") + c.Commande + "-" + compte.Login);
        }
    }
}

// The services tab by subject, by teacher and by pupil: the list of that kind at the left, and the
// services of what is clicked there only.
TEST_F(CommandesPersonnesFenetre, LesServicesFiltresParLaListeDeGauche) {
    SelectionnerOnglet(2, 0, true);
    TournerJusquAOisivete();
    TFicheServices* s = FicheServices();
    ASSERT_NE(s, nullptr);
    auto matieresMontrees = [] {
        std::set<uint32_t> m;
        for (const LigneService& l : ListeServices().Lignes)
            if (l.Gardee) m.insert(l.Matiere);
        return m;
    };
    struct Cas {
        int Index; // in the kinds' combo
        int Vue;
        std::function<TVyxSortedStringList*()> Liste;
        std::function<int()> Rang; // the row of the record clicked
        uint32_t Choisi;
        std::set<uint32_t> Matieres;
        const char* Photo;
    };
    const uint32_t blanc = professeurs[0], roux = professeurs[1];
    const Cas cas[] = {
        {0, kVueRessourceMatieres, [] { return FicheListeMatieres()->ListeMatieres; },
         [&] {
             const auto& l = FicheListeMatieres()->Lignes;
             for (size_t i = 0; i < l.size(); ++i)
                 if (l[i].Matiere == francais) return int(i);
             return -1;
         },
         francais, {francais}, "services-par-matiere-SPR"},
        {1, kVueRessourceProfesseurs, [] { return FicheListeProfesseurs()->ListeProfesseurs; },
         [&] {
             const auto& t = TableTriProfesseurs();
             for (size_t i = 0; i < t.size(); ++i)
                 if (t[i].Professeur == blanc) return int(i);
             return -1;
         },
         blanc, {maths}, "services-par-professeur-SPR"},
        // a pupil of the class has both of its services
        {4, kVueRessourceEleves, [] { return FicheListeEleves()->ListeEleves; }, [] { return 0; }, eleves[0], {maths, francais},
         "services-par-eleve-SPR"},
    };
    (void)roux;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Photo);
        s->ComboGenre->setFocus();
        QTest::keyClick(s->ComboGenre, Qt::Key_Home);
        for (int i = 0; i < c.Index; ++i) QTest::keyClick(s->ComboGenre, Qt::Key_Down);
        TournerJusquAOisivete();
        ASSERT_EQ(s->ComboGenre->currentIndex(), c.Index);
        ASSERT_EQ(VueRessourceCourante, c.Vue) << "the list of that kind at the left";
        TVyxSortedStringList* liste = c.Liste();
        ASSERT_NE(liste, nullptr);
        EXPECT_TRUE(liste->isVisible());
        EXPECT_TRUE(s->HoteListe->isAncestorOf(liste));
        EXPECT_TRUE(matieresMontrees().empty()) << "nothing chosen, no service";
        const int rang = c.Rang();
        ASSERT_GE(rang, 0);
        EXPECT_EQ(CliquerLigne(c.Vue, liste, rang), c.Choisi);
        EXPECT_EQ(matieresMontrees(), c.Matieres);
        EXPECT_EQ(s->AffichageService->Grille->rowCount(), int(c.Matieres.size()));
        test::SauverImage(f, c.Photo);
    }
}

// The pupils' web logins and random passwords from the pupils' menu, for the pupils clicked; kept
// once the base is saved and opened again. BUR, who may not change the pupils' files, finds them
// greyed.
TEST_F(CommandesPersonnesFenetre, IdentifiantsEtMotsDePasseDesElevesChoisis) {
    const std::vector<std::string> menu = {"MenuEleves", "MenuEleves/MenuIdentifiantsEleves"};
    auto lire = [](uint32_t eleve, bool login) {
        TPositionSauvee p(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        std::string t;
        if (login) LireLoginEleveCourant(t);
        else LireMotDePasseEleveCourant(t);
        return t;
    };
    ASSERT_NO_FATAL_FAILURE(Connecter(kBureau));
    SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    TournerJusquAOisivete();
    ASSERT_EQ(CliquerLigne(kVueRessourceEleves, FicheListeEleves()->ListeEleves, 0), eleves[0]);
    EXPECT_FALSE(Cliquer(menu, "CmdModifierMotDePasseAleatoireEleve", "identifiants-eleves-BUR"));

    ASSERT_NO_FATAL_FAILURE(Connecter(kSuperviseur));
    RepondreOui();
    SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    TournerJusquAOisivete();
    ASSERT_EQ(CliquerLigne(kVueRessourceEleves, FicheListeEleves()->ListeEleves, 0), eleves[0]);
    ASSERT_EQ(CliquerLigne(kVueRessourceEleves, FicheListeEleves()->ListeEleves, 1, Qt::ControlModifier), eleves[1]);
    struct Cas {
        const char* Commande;
        bool Login;
    };
    std::vector<std::pair<std::string, std::string>> apres;
    // a new pupil's login is his name already: the random one first
    for (const Cas& c : {Cas{"CmdAffecterUnIdentifiantAleatoireEleve", true}, Cas{"CmdAffecterLeNomCommeIdentifiantEleve", true},
                         Cas{"CmdAffecterPremieresLettreNomEtPrenomEleve", true}, Cas{"CmdModifierMotDePasseAleatoireEleve", false}}) {
        SCOPED_TRACE(c.Commande);
        const std::string avant = lire(eleves[0], c.Login), autre = lire(eleves[2], c.Login);
        ASSERT_TRUE(Cliquer(menu, c.Commande, std::string("identifiants-eleves-SPR")));
        EXPECT_NE(lire(eleves[0], c.Login), avant);
        EXPECT_FALSE(lire(eleves[1], c.Login).empty());
        EXPECT_EQ(lire(eleves[2], c.Login), autre) << "not selected";
    }
    EXPECT_EQ(lire(eleves[0], false).size(), 6u);
    const std::string login = lire(eleves[0], true), motDePasse = lire(eleves[0], false);
    ReouvrirBase();
    EXPECT_EQ(lire(eleves[0], true), login);
    EXPECT_EQ(lire(eleves[0], false), motDePasse);
}

// The photos of the pupils clicked and of the teachers clicked, after Yes; BUR without the photo and
// teacher-file rights finds them greyed.
TEST_F(CommandesPersonnesFenetre, PhotosSupprimeesDesPersonnesChoisies) {
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "JPEG");
    }
    auto donner = [&](bool eleve, uint32_t n) {
        TFluxMemoire flux;
        flux.Ecrire(jpeg.constData(), size_t(jpeg.size()));
        return eleve ? EcrirePhotoEleve(n, flux) : EcrirePhotoProfesseur(n, flux);
    };
    for (uint32_t e : eleves) ASSERT_TRUE(donner(true, e));
    for (uint32_t p : professeurs) ASSERT_TRUE(donner(false, p));
    const std::vector<std::string> menu = {"MenuEdition", "MenuEdition/MenuSupprimerPhotos"};

    for (::essai::CompteEssai compte : {kBureau, kSuperviseur}) {
        SCOPED_TRACE(compte.Login);
        ASSERT_NO_FATAL_FAILURE(Connecter(compte));
        RepondreOui();
        const bool peut = EstSuperviseur(compte);
        SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
        TournerJusquAOisivete();
        ASSERT_EQ(CliquerLigne(kVueRessourceEleves, FicheListeEleves()->ListeEleves, 1), eleves[1]);
        EXPECT_EQ(Cliquer(menu, "CmdSupprimerPhotosElevesSelectionnes", std::string("photos-eleves-") + compte.Login), peut);
        EXPECT_EQ(EleveSansPhoto(eleves[1]), peut);
        EXPECT_FALSE(EleveSansPhoto(eleves[0]));

        SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
        TournerJusquAOisivete();
        const auto& t = TableTriProfesseurs();
        int rang = -1;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].Professeur == professeurs[1]) rang = int(i);
        ASSERT_GE(rang, 0);
        ASSERT_EQ(CliquerLigne(kVueRessourceProfesseurs, FicheListeProfesseurs()->ListeProfesseurs, rang), professeurs[1]);
        EXPECT_EQ(Cliquer(menu, "CmdSupprimerPhotosProfesseursSelectionnes", std::string("photos-professeurs-") + compte.Login), peut);
        EXPECT_EQ(ProfesseurSansPhoto(professeurs[1]), peut);
        EXPECT_FALSE(ProfesseurSansPhoto(professeurs[0]));
    }

    // the class clicked in the classes list: its teachers, then its pupils
    SelectionnerOnglet(kOngletDonnees, kPageClasses, true);
    TournerJusquAOisivete();
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    const auto it = std::find(classes->Lignes.begin(), classes->Lignes.end(), classe);
    ASSERT_NE(it, classes->Lignes.end());
    QListWidget* l = classes->Liste;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(int(it - classes->Lignes.begin()))).center());
    TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Premier(), classe);
    ASSERT_TRUE(Cliquer(menu, "CmdSupprimerPhotosProfesseursClassesSelectionnees", "photos-classes-SPR"));
    EXPECT_TRUE(ProfesseurSansPhoto(professeurs[0])) << "teaches the class";
    EXPECT_FALSE(EleveSansPhoto(eleves[0])) << "the pupils' photos stay";
    ASSERT_TRUE(Cliquer(menu, "CmdSupprimerPhotosElevesClassesSelectionnees"));
    for (uint32_t e : eleves) EXPECT_TRUE(EleveSansPhoto(e));
}

// The teachers' marks files from the exchanges menu: the teachers each entry hands to the folder
// chooser (cancelled here), a heading of a family from its sub-menu; greyed for BUR.
TEST_F(CommandesPersonnesFenetre, FichiersDeNotesDesProfesseursParLeMenuDesEchanges) {
    ASSERT_TRUE(FamilleCreer(kFamilleProfesseurs, "Sciences"));
    const uint32_t sciences = StockageNumeroRecordCourant(UniteFamilles().Table());
    ASSERT_TRUE(SousFamilleCreer(sciences, "Labo"));
    const uint32_t labo = StockageNumeroRecordCourant(UniteSousFamilles().Table());
    ASSERT_TRUE(RelationFamilleCreer(labo, professeurs[1]));
    essai::GardeCrochet<ImportsPourEcrans> imports(ImportsEcrans);
    std::vector<std::vector<uint32_t>> proposes;
    ImportsEcrans.ChoisirDossier = [&](const std::string&, const LongSet& e, bool, bool&, std::string&) {
        std::vector<uint32_t> v;
        for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
        proposes.push_back(v);
        return std::string();
    };
    const std::vector<std::string> echanges = {kMenuEchanges};

    ASSERT_NO_FATAL_FAILURE(Connecter(kBureau));
    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    TournerJusquAOisivete();
    EXPECT_FALSE(Cliquer(echanges, "CmdGenererFichiersTousProfesseurs", "fichiers-notes-BUR"));

    ASSERT_NO_FATAL_FAILURE(Connecter(kSuperviseur));
    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    TournerJusquAOisivete();
    const auto& t = TableTriProfesseurs();
    int rang = -1;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].Professeur == professeurs[0]) rang = int(i);
    ASSERT_EQ(CliquerLigne(kVueRessourceProfesseurs, FicheListeProfesseurs()->ListeProfesseurs, rang), professeurs[0]);
    ASSERT_TRUE(Cliquer(echanges, "CmdGenererFichiersProfesseursSelectionnes", "fichiers-notes-SPR"));
    ASSERT_TRUE(Cliquer(echanges, "CmdGenererFichiersTousProfesseurs"));
    ASSERT_TRUE(Cliquer(echanges, "CmdGenererFichiersProfesseursNonHistoriques"));
    EXPECT_FALSE(Cliquer(echanges, "CmdGenererFichierProfesseurConnecte")) << "no teacher connected";
    // the family's sub-menu, then its heading
    QMenu* m = OuvrirMenu(kMenuEchanges);
    ASSERT_NE(m, nullptr);
    QAction* famille = m->findChild<QAction*>(QString("FichiersNotesFamille%1").arg(sciences));
    if (!famille)
        for (QAction* a : m->actions())
            if (a->objectName() == QString("FichiersNotesFamille%1").arg(sciences)) famille = a;
    ASSERT_NE(famille, nullptr);
    ASSERT_NE(famille->menu(), nullptr);
    EXPECT_TRUE(famille->isEnabled());
    ASSERT_TRUE(OuvrirSousMenu(m, famille));
    QMenu* rubriques = famille->menu();
    ASSERT_EQ(rubriques->actions().size(), 1);
    EXPECT_EQ(rubriques->actions()[0]->text().toStdString(), "Labo");
    test::SauverImage(rubriques, "fichiers-notes-famille-SPR");
    QTest::mouseClick(rubriques, Qt::LeftButton, {}, rubriques->actionGeometry(rubriques->actions()[0]).center());
    TournerJusquAOisivete();

    std::vector<uint32_t> tous = professeurs;
    std::sort(tous.begin(), tous.end());
    const std::vector<std::vector<uint32_t>> attendus = {{professeurs[0]}, tous, tous, {professeurs[1]}};
    EXPECT_EQ(proposes, attendus);
}

// A teacher's marks file brought back by the supervisor through the teachers list's import button:
// the open dialog shows the files' folder, the file chosen is merged and marked imported, no lock
// stays beside it, and the Échanges entry is offered to him too.
TEST_F(CommandesPersonnesFenetre, FichierDeNotesImporteParLeBoutonDeLaListe) {
    essai::GardeCrochet<ImportsPourEcrans> imports(ImportsEcrans);
    const std::string notes = dossier.filePath("notes").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(notes)));
    ImportsEcrans.ChoisirDossier = [&](const std::string&, const LongSet&, bool, bool&, std::string&) { return notes; };
    LongSet e;
    LongSetInitialiser(e);
    LongSetAjouter(professeurs[0], e);
    GenererFichiersProfesseurs(e, false);
    LongSetLiberer(e);
    std::string fichier;
    for (const auto& x : std::filesystem::directory_iterator(notes))
        if (x.path().extension() == ".dvr") fichier = x.path().string();
    ASSERT_FALSE(fichier.empty());
    MarquerFichierImporte(fichier, 1);
    const auto mot46 = [&] {
        std::ifstream in(fichier, std::ios::binary);
        unsigned char o[48] = {};
        in.read(reinterpret_cast<char*>(o), 48);
        return unsigned(o[46] | (o[47] << 8));
    };
    ASSERT_EQ(mot46(), 1u);
    const uint32_t nombre = UniteProfesseurs().Compter();

    ASSERT_NO_FATAL_FAILURE(Connecter(kSuperviseur));
    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    TournerJusquAOisivete();
    QAction* menu = FicheMenus()->Action("CmdImporterFichiersNotesProfesseurs");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible() && menu->isEnabled());
    QPushButton* bouton = f->findChild<QPushButton*>("BtnImporterBase");
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible());
    test::SauverImage(f, "import-fichiers-notes-liste-SPR");
    bool choisi = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
            choisi = true;
            EXPECT_EQ(d->objectName().toStdString(), "DialogueImportFichiersNotes");
            test::SauverImage(d, "import-fichiers-notes-dialogue-SPR");
            test::ChoisirFichier(d, QString::fromStdString(fichier));
        });
        // a single file is analysed before its merge: validated
        test::Repondeur<TFicheValidation> analyse([](TFicheValidation* v) { QTest::mouseClick(v->BtnValider, Qt::LeftButton); });
        QTest::mouseClick(bouton, Qt::LeftButton);
        TournerJusquAOisivete();
    }
    EXPECT_TRUE(choisi);
    EXPECT_EQ(mot46(), 0u) << "merged and marked imported";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(fichier).replace_extension(".sem")));
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(UniteProfesseurs().Compter(), nombre) << "nobody doubled";

    // a copy cut in its tables, chosen the same way: refused with its message, the base's files as
    // they were, byte for byte
    std::string entier;
    {
        std::ifstream in(fichier, std::ios::binary);
        entier.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string coupe = notes + "/coupe 7.dvr";
    {
        std::ofstream out(coupe, std::ios::binary);
        out << entier.substr(0, entier.size() - 300);
    }
    const auto fichiersBase = [&] {
        std::map<std::string, std::string> m;
        for (const auto& x : std::filesystem::directory_iterator(dossier.path().toStdString())) {
            if (!x.is_regular_file()) continue;
            std::ifstream in(x.path(), std::ios::binary);
            m[x.path().filename().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return m;
    };
    const auto avant = fichiersBase();
    std::vector<std::string> vus;
    essai::GardeCrochet<TProcAfficherMessage> boites(ProcAfficherMessage);
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        vus.push_back(texte);
        return int(vcl::mrOk);
    };
    test::Repondeur<QFileDialog> choixCoupe([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(coupe)); });
    // its analysis finds it unreadable: only Annuler, and the file is said cancelled
    bool seulAnnuler = false;
    test::Repondeur<TFicheValidation> analyseCoupe([&](TFicheValidation* v) {
        seulAnnuler = !v->BtnValider->isEnabled();
        QTest::mouseClick(v->BtnAnnuler, Qt::LeftButton);
    });
    QTest::mouseClick(bouton, Qt::LeftButton);
    TournerJusquAOisivete();
    EXPECT_TRUE(seulAnnuler);
    ASSERT_FALSE(vus.empty());
    EXPECT_NE(vus.back().find(TraduireCle("TvlTransfertClientEstAnnule")), std::string::npos) << vus.back();
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(UniteProfesseurs().Compter(), nombre);
    EXPECT_FALSE(std::filesystem::exists(notes + "/coupe 7.sem"));
    EXPECT_TRUE(fichiersBase() == avant) << "the base's files are as they were";
}

// The web passwords in the lists and sheets: a teacher's masked for everyone, the supervisor
// included, since it opens her teacher's entry; the others in clear for the supervisor, who may
// change those files, masked for BUR, who may not (the teachers list on the screen, the other
// lists' cells read with their record current).
TEST_F(CommandesPersonnesFenetre, MotsDePasseSelonLUtilisateur) {
    const std::string code = TMotDePasse::Coder("SECRET1", {});
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeurs[0]));
    ASSERT_TRUE(ModifierMotDePasseInternetProfesseur(code, false));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[0]));
    ASSERT_TRUE(ModifierMotDePasseEleve(code, false));
    ASSERT_TRUE(CreerAgent("PETIT", "Jean"));
    const uint32_t agent = StockageNumeroRecordCourant(UniteAgents().Table());
    ASSERT_TRUE(ModifierMotDePasseCodeAgent(code));
    Responsables r;
    ResponsablesInitialiserEnregistrement(r);
    r.R[0].Nom.Affecter("DURAND");
    ASSERT_TRUE(CreerResponsables(r));
    const uint32_t responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
    ASSERT_TRUE(ModifierMotDePasseResponsable(1, code.substr(0, 16), false));
    struct Cas {
        const char* Qui;
        std::function<std::string()> Montre;
    };
    const Cas cas[] = {
        {"professeur", [&] {
             StockageAllerAuRecord(UniteProfesseurs().Table(), professeurs[0]);
             return TexteMotDePasseInternetProfesseur();
         }},
        {"eleve", [&] {
             StockageAllerAuRecord(UniteEleves().Table(), eleves[0]);
             std::string t;
             LireColonneEleveMotDePasse(t);
             return t;
         }},
        {"personnel", [&] {
             StockageAllerAuRecord(UniteAgents().Table(), agent);
             std::string t;
             LireMotDePasseAgentAffiche(t);
             return t;
         }},
        {"responsable", [&] {
             StockageAllerAuRecord(UniteResponsables().Table(), responsables);
             return LireMotDePasseAfficheResponsable(1);
         }},
    };
    for (::essai::CompteEssai qui : {kSuperviseur, kBureau}) {
        SCOPED_TRACE(qui.Login);
        ASSERT_NO_FATAL_FAILURE(Connecter(qui));
        for (const Cas& c : cas)
            EXPECT_EQ(c.Montre(), EstSuperviseur(qui) && std::string(c.Qui) != "professeur" ? "SECRET1" : "*****") << c.Qui;
        SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
        TournerJusquAOisivete();
        TVyxSortedStringList* l = FicheListeProfesseurs()->ListeProfesseurs;
        l->AfficherColonneNommee("ColProfMotDePasseInternet", true);
        TournerJusquAOisivete();
        test::SauverImage(f, std::string("mots-de-passe-professeurs-") + qui.Login);
    }
}

} // namespace
} // namespace tvl
