// The dish list of a meal entry as a user drives it, with the mouse and the keyboard, on a school
// made on disk, logged in as the secretary "SEC" (modification group, every right) or as "LEC"
// (consultation): the ticks, Up and Down, Enter, Valider and Annuler, the edit mode that creates,
// renames and deletes dishes with its refusals, and the links written once the meal entry ends,
// read back from the base saved and reopened. Pictures of the list in both modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "SaisiesEnPlaceEssai.h"
#include "UtilisateursEssai.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/web/SelectionAlimentsInternet.h"
#include "tables/web/TvlCantine.h"
#include "web/ListeAlimentsInternet.h"

using namespace tvl;

namespace {

using NomsListeAliments = std::vector<std::string>;

TVyxStringList* ListeAliments() { return FicheListeSelectionInternetAliment->ListeSelection->Liste; }

NomsListeAliments MontresListeAliments() {
    NomsListeAliments v;
    for (const auto& l : FicheListeSelectionInternetAliment->Lignes) v.push_back(l.Nom.Texte());
    return v;
}

NomsListeAliments CochesListeAliments() {
    NomsListeAliments v;
    for (const auto& l : FicheListeSelectionInternetAliment->Lignes)
        if (l.Etat == kAlimentChoisi) v.push_back(l.Nom.Texte());
    return v;
}

// The grid row of the shown dish of that name.
int RangeeListeAliments(const std::string& nom) {
    const NomsListeAliments v = MontresListeAliments();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == nom) return int(i) + ListeAliments()->FixedRows();
    ADD_FAILURE() << nom << " is not shown";
    return -1;
}

QPoint CentreListeAliments(int col, int row) {
    vcl::TRect r;
    ListeAliments()->RectangleCellule(col, row, r);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void CliquerDansListeAliments(int col, int row) {
    QTest::mouseClick(ListeAliments()->Client(), Qt::LeftButton, {}, CentreListeAliments(col, row));
}

// As the platform gives a double click: a click, then a second press before the double click itself.
void DoubleCliquerListeAliments(int col, int row) {
    QWidget* w = ListeAliments()->Client();
    const QPoint p = CentreListeAliments(col, row);
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    if (w && w->isVisible()) QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

void CliquerPlatListeAliments(const std::string& nom) {
    // the name column is the last shown one in both modes
    CliquerDansListeAliments(ListeAliments()->ColCount() - 1, RangeeListeAliments(nom));
}

void CliquerBoutonListeAliments(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

void ToucheListeAliments(Qt::Key k) { QTest::keyClick(ListeAliments(), k); }

// The selected dish (from 1), 0 for none.
int SelectionListeAliments() { return ListeAliments()->NombreLignesSelectionnees() ? ListeAliments()->LigneSelectionnee(1) : 0; }

class ListeAlimentsInternetEcran : public ::essai::BaseSurDisque {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages_{ProcAfficherMessage};
    ::essai::GardeCrochet<TDispositionFenetrePrincipale*> gardeDisposition_{DispositionFenetrePrincipale};
    ::essai::DroitsDuProgramme droits_;
    std::optional<::essai::ConnexionEssai> connexion_;
    TDispositionFenetrePrincipale disposition_;
    std::vector<std::string> messages;
    uint32_t repas = 0;

    void SetUp() override {
        PreparerCoquille();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        choix = Chemin("Cantine.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        disposition_.ClasseLargeur = 4;
        DispositionFenetrePrincipale = &disposition_;
        Connecter(::essai::kSecretaire);
        const std::pair<const char*, uint8_t> plats[] = {
            {"Steak", kPlatPrincipal}, {"colin", kPlatPrincipal}, {"Blanquette", kPlatPrincipal}, {"Hachis", kPlatPrincipal},
            {"Riz", kPlatAccompagnement}, {"Brie", kPlatFromage}, {"comt\xE9", kPlatFromage}};
        for (const auto& [nom, plat] : plats) ASSERT_TRUE(CreerAliment(nom, plat)) << nom;
        ASSERT_TRUE(CreerRepas("Menu", true, 46400));
        repas = StockageNumeroRecordCourant(UniteRepas().Table());
        ASSERT_TRUE(AlimentsTrouverParNom("Steak"));
        LongSet e;
        LongSetInitialiser(e);
        LongSetAjouter(StockageNumeroRecordCourant(UniteAliments().Table()), e);
        CreerRelationsRepasAliments(e, repas);
        LongSetLiberer(e);
        ASSERT_TRUE(EnregistrerBase(0));
    }
    void TearDown() override {
        FinaliserListeAlimentsInternet();
        LibererFichesOuvertes();
        connexion_.reset();
        BaseSurDisque::TearDown();
    }
    void Connecter(::essai::CompteEssai compte) {
        connexion_.reset();
        connexion_.emplace();
        ASSERT_TRUE(connexion_->Connecter(compte));
    }
    // Opens the list of that kind with a scripted user; the list's result.
    int Ouvrir(uint8_t plat, const std::function<void(TFicheListeSelectionInternetAliment*)>& geste) {
        test::Repondeur<TFicheListeSelectionInternetAliment> r([&](TFicheListeSelectionInternetAliment* f) {
            QApplication::processEvents();
            geste(f);
        });
        return SelectionnerAliments(repas, plat);
    }
    void Rouvrir() {
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Cantine.TVL"), false));
    }
    // The meal's dishes by name, read from the base as it stands.
    std::set<std::string> PlatsDuRepas() const {
        std::set<std::string> s;
        ParcourirNumeros(UniteRelationsRepasAliment().Unite.Table(), [&] {
            if (RelationRepasAlimentCourante().A == repas)
                if (const auto a = LireEnregistrement<Aliment>(RelationRepasAlimentCourante().B)) s.insert(a->Nom.Texte());
            return false;
        });
        return s;
    }
    static std::map<std::string, uint8_t> PlatsDeLaBase() {
        std::map<std::string, uint8_t> m;
        ParcourirNumeros(UniteAliments().Table(), [&] {
            m[AlimentCourant().Nom.Texte()] = AlimentCourant().Plat;
            return false;
        });
        return m;
    }
    static void Photographier(const char* nom) {
        QApplication::processEvents();
        const QImage image = FicheListeSelectionInternetAliment->grab().toImage();
        EXPECT_TRUE(image.save(::essai::DossierArtefacts() + "/" + nom));
    }
};

// ---- Ticks and keys -------------------------------------------------------------------------------

TEST_F(ListeAlimentsInternetEcran, ClicsEtFlechesHorsEdition) {
    std::string texte = "?";
    const int resultat = Ouvrir(kPlatPrincipal, [&](TFicheListeSelectionInternetAliment* f) {
        EXPECT_EQ(f->windowTitle(), win::ToQString(TraduireCle("EcnLstSelectionInternetAlimentPlatPrincipal")));
        EXPECT_EQ(MontresListeAliments(), (NomsListeAliments{"Blanquette", "colin", "Hachis", "Steak"}));
        EXPECT_EQ(CochesListeAliments(), (NomsListeAliments{"Steak"}));
        EXPECT_EQ(ListeAliments()->FixedRows(), 0);
        EXPECT_TRUE(f->BtnModifier->isVisible() && f->BtnValider->isVisible() && f->BtnAnnuler->isVisible());
        EXPECT_FALSE(f->BtnQuitter->isVisible());
        // Up and Down from each selection: Up stays on the first dish, Down reaches the last.
        const struct {
            int Depuis;
            Qt::Key Touche;
            int Vers;
        } fleches[] = {{0, Qt::Key_Down, 4}, {0, Qt::Key_Up, 1}, {1, Qt::Key_Up, 1}, {1, Qt::Key_Down, 2},
                       {3, Qt::Key_Down, 4}, {4, Qt::Key_Down, 4}, {4, Qt::Key_Up, 3}};
        for (const auto& c : fleches) {
            ListeAliments()->ViderSelection();
            if (c.Depuis) ListeAliments()->SelectionnerLigne(c.Depuis);
            ToucheListeAliments(c.Touche);
            EXPECT_EQ(SelectionListeAliments(), c.Vers) << "from " << c.Depuis << ", key " << c.Touche;
        }
        EXPECT_EQ(CochesListeAliments(), (NomsListeAliments{"Steak"})) << "the keys tick nothing";
        // A click toggles the dish clicked, in either column.
        CliquerDansListeAliments(0, RangeeListeAliments("colin"));
        CliquerPlatListeAliments("Blanquette");
        CliquerPlatListeAliments("Steak");
        EXPECT_EQ(CochesListeAliments(), (NomsListeAliments{"Blanquette", "colin"}));
        CliquerPlatListeAliments("Blanquette");
        CliquerPlatListeAliments("Blanquette");
        Photographier("ListeAlimentsInternet-hors-edition-SEC.png");
        ToucheListeAliments(Qt::Key_Return);
    });
    EXPECT_EQ(resultat, vcl::mrOk) << "Enter validates";
    TexteAlimentsSelectionnes(texte);
    EXPECT_EQ(texte, "Blanquette/ colin");
    // A double click validates too, after the click it starts with.
    const int double_ = Ouvrir(kPlatFromage, [&](TFicheListeSelectionInternetAliment*) {
        DoubleCliquerListeAliments(1, RangeeListeAliments("Brie"));
    });
    EXPECT_EQ(double_, vcl::mrOk);
    TexteAlimentsSelectionnes(texte);
    EXPECT_EQ(texte, "Brie");
    AppliquerSelectionAliments(repas);
    EXPECT_FALSE(TableAlimentsInternetExiste());
    Rouvrir();
    EXPECT_EQ(PlatsDuRepas(), (std::set<std::string>{"Blanquette", "Brie", "colin"}));
}

// The ticks of one kind stay while another kind is listed; Annuler and Escape give back those of
// the last validation; a meal entry cancelled writes nothing.
TEST_F(ListeAlimentsInternetEcran, AnnulerEtGenresSuccessifs) {
    EXPECT_EQ(Ouvrir(kPlatPrincipal, [](TFicheListeSelectionInternetAliment* f) {
                  CliquerPlatListeAliments("colin");
                  CliquerPlatListeAliments("Hachis");
                  CliquerBoutonListeAliments(f->BtnValider);
              }),
              vcl::mrOk);
    EXPECT_EQ(Ouvrir(kPlatFromage, [](TFicheListeSelectionInternetAliment* f) {
                  EXPECT_TRUE(CochesListeAliments().empty());
                  CliquerPlatListeAliments("Brie");
                  CliquerBoutonListeAliments(f->BtnAnnuler);
              }),
              vcl::mrCancel);
    EXPECT_EQ(Ouvrir(kPlatPrincipal, [](TFicheListeSelectionInternetAliment*) {
                  EXPECT_EQ(CochesListeAliments(), (NomsListeAliments{"colin", "Hachis", "Steak"}));
                  CliquerPlatListeAliments("Steak");
                  QTest::keyClick(FicheListeSelectionInternetAliment, Qt::Key_Escape);
              }),
              vcl::mrCancel);
    EXPECT_EQ(Ouvrir(kPlatFromage, [](TFicheListeSelectionInternetAliment* f) {
                  EXPECT_TRUE(CochesListeAliments().empty()) << "the cancelled tick is gone";
                  CliquerBoutonListeAliments(f->BtnAnnuler);
              }),
              vcl::mrCancel);
    Ouvrir(kPlatPrincipal, [](TFicheListeSelectionInternetAliment* f) {
        EXPECT_EQ(CochesListeAliments(), (NomsListeAliments{"colin", "Hachis", "Steak"}));
        CliquerBoutonListeAliments(f->BtnAnnuler);
    });
    // The meal entry cancelled: no links written, the base left unmodified by the list.
    AppliquerSelectionAliments(0);
    EXPECT_FALSE(TableAlimentsInternetExiste());
    Rouvrir();
    EXPECT_EQ(PlatsDuRepas(), (std::set<std::string>{"Steak"}));
}

// ---- Edit mode ------------------------------------------------------------------------------------

TEST_F(ListeAlimentsInternetEcran, EditionCreeRenommeSupprime) {
    const std::string prisCreation = TraduireCle("EcnLstSelectionInternetAlimentCreationImpossible");
    const std::string prisModification = TraduireCle("EcnLstSelectionInternetAlimentModificationImpossible");
    ASSERT_EQ(prisCreation, "Ce nom est d\xE9j\xE0 dans la liste !\r\nCr\xE9""ation impossible.");
    ASSERT_EQ(prisModification, "Ce nom est d\xE9j\xE0 dans la liste !\r\nModification impossible.");
    const int resultat = Ouvrir(kPlatFromage, [&](TFicheListeSelectionInternetAliment* f) {
        CliquerPlatListeAliments("Brie");
        CliquerBoutonListeAliments(f->BtnModifier);
        ASSERT_TRUE(f->ModeEdition);
        EXPECT_FALSE(f->BtnModifier->isVisible() || f->BtnValider->isVisible() || f->BtnAnnuler->isVisible());
        EXPECT_TRUE(f->BtnQuitter->isVisible());
        EXPECT_EQ(ListeAliments()->FixedRows(), 1) << "the creation row";
        EXPECT_FALSE(ListeAliments()->EstColonneNommeeAffichee("1")) << "no check marks in edit mode";
        // Created from the creation row: trimmed; a taken name, whatever its kind or case, refused.
        const struct {
            const char* Saisi;
            const char* Message;
        } creations[] = {{"  Camembert ", nullptr}, {"STEAK", "creation"}, {"BRIE", "creation"}, {"Roquefort", nullptr}};
        for (const auto& c : creations) {
            messages.clear();
            EXPECT_EQ(::essai::RepondreSaisies({c.Saisi}, [] { CliquerDansListeAliments(0, 0); }), 1) << c.Saisi;
            EXPECT_EQ(messages, c.Message ? std::vector<std::string>{prisCreation} : std::vector<std::string>{}) << c.Saisi;
        }
        // The entry takes no more than a name's 100 characters.
        ::essai::RepondreSaisies({std::string(120, 'm')}, [] { CliquerDansListeAliments(0, 0); });
        EXPECT_EQ(MontresListeAliments(), (NomsListeAliments{"Brie", "Camembert", "comt\xE9", std::string(100, 'm'), "Roquefort"}));
        Photographier("ListeAlimentsInternet-edition-SEC.png");
        // Renamed on a double click: to another kind's name in another case, refused; else written.
        const struct {
            const char* Ancien;
            const char* Saisi;
            const char* Message;
        } renommages[] = {{"Roquefort", "riz", "modification"}, {"Roquefort", "CAMEMBERT", "modification"},
                          {"Roquefort", " Saint-Nectaire ", nullptr}, {"Camembert", "camembert", nullptr}};
        for (const auto& c : renommages) {
            messages.clear();
            ::essai::RepondreSaisies({c.Saisi}, [&] {
                DoubleCliquerListeAliments(0, RangeeListeAliments(c.Ancien));
            });
            EXPECT_EQ(messages, c.Message ? std::vector<std::string>{prisModification} : std::vector<std::string>{}) << c.Saisi;
        }
        // Deleted with the Delete key.
        CliquerPlatListeAliments(std::string(100, 'm'));
        ToucheListeAliments(Qt::Key_Delete);
        EXPECT_EQ(MontresListeAliments(), (NomsListeAliments{"Brie", "camembert", "comt\xE9", "Saint-Nectaire"}));
        // Up and Down count the dishes, the creation row aside.
        ListeAliments()->ViderSelection();
        ToucheListeAliments(Qt::Key_Down);
        EXPECT_EQ(SelectionListeAliments(), 4);
        ToucheListeAliments(Qt::Key_Down);
        EXPECT_EQ(SelectionListeAliments(), 4);
        CliquerBoutonListeAliments(f->BtnQuitter);
        EXPECT_FALSE(f->ModeEdition);
        EXPECT_TRUE(ListeAliments()->EstColonneNommeeAffichee("1"));
        EXPECT_EQ(ListeAliments()->FixedRows(), 0);
        EXPECT_EQ(CochesListeAliments(), (NomsListeAliments{"Brie"})) << "the new dishes unticked";
        CliquerPlatListeAliments("camembert");
        CliquerBoutonListeAliments(f->BtnValider);
    });
    EXPECT_EQ(resultat, vcl::mrOk);
    // The new cheese is listed with the cheeses only.
    Ouvrir(kPlatPrincipal, [](TFicheListeSelectionInternetAliment* f) {
        EXPECT_EQ(MontresListeAliments(), (NomsListeAliments{"Blanquette", "colin", "Hachis", "Steak"}));
        CliquerBoutonListeAliments(f->BtnAnnuler);
    });
    AppliquerSelectionAliments(repas);
    Rouvrir();
    EXPECT_EQ(PlatsDuRepas(), (std::set<std::string>{"Brie", "Steak", "camembert"}));
    const auto plats = PlatsDeLaBase();
    EXPECT_EQ(plats.count("Roquefort"), 0u);
    EXPECT_EQ(plats.count(std::string(100, 'm')), 0u);
    EXPECT_EQ(plats.at("Saint-Nectaire"), kPlatFromage);
    EXPECT_EQ(plats.at("camembert"), kPlatFromage);
    EXPECT_EQ(plats.size(), 9u);
}

// A user in consultation ticks dishes but creates, renames and deletes none.
TEST_F(ListeAlimentsInternetEcran, ConsultationSansEdition) {
    Connecter(::essai::kConsultation);
    Ouvrir(kPlatPrincipal, [](TFicheListeSelectionInternetAliment* f) {
        EXPECT_FALSE(f->BtnModifier->isEnabled());
        f->BtnModifierClick();
        EXPECT_FALSE(f->ModeEdition);
        CliquerBoutonListeAliments(f->BtnAnnuler);
    });
    EXPECT_EQ(PlatsDeLaBase().size(), 7u);
}

} // namespace
