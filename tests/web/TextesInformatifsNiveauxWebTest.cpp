// The informative texts page of the guidance entry as a user drives it, docked in a host, on a base
// made on disk with the standard levels and one added after them: the secretary "SEC" (modification
// group) or "LEC" (consultation group) logged in through the login window. The levels it lists and
// their order, the button's label typed in place, a level's text typed and emptied (which unpublishes
// it), a level published with no text, the consultation mode, and the levels and the label read back
// from the base saved and reopened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>

#include "Artefacts.h"
#include "UtilisateursEssai.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/LiensCoquille.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/RepondeurSaisie.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/InternetTextesInformatifs.h"
#include "web/PagesOptionsInternet.h"

using namespace tvl;

namespace {

// Each multi-line entry that opens gets the next text typed over its content (none: erased) and
// Return; once the texts are used up, Escape.
class RepondeurTexteNiveau {
public:
    explicit RepondeurTexteNiveau(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieTexte* champ = ChampSaisieTexte.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const std::string t = textes_.front();
            textes_.pop_front();
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, QString::fromLatin1(t.c_str()));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

class TextesInformatifsNiveaux : public ::essai::BaseSurDisque {
protected:
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    std::unique_ptr<TVyxPanel> hote;
    uint32_t sixieme = 0, ajoute = 0;

    void SetUp() override {
        PreparerCoquille();
        choix = Chemin("Textes.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        sixieme = NiveauParLibelle("6EME");
        ASSERT_NE(sixieme, 0u);
        // after the standard levels in the table, first by name
        ajoute = CreerNiveauModifiable("AAA");
        ASSERT_NE(ajoute, 0u);
        ASSERT_TRUE(NiveauModifierTexteInformatif(sixieme, "Le coll\xE8ge"));
        ASSERT_TRUE(NiveauModifierAvecTexteInformatif(sixieme, true));
        ASSERT_TRUE(EnregistrerBase(0));
        hote = std::make_unique<TVyxPanel>();
        hote->SetBevelOuter(TBevelCut::bvNone);
        hote->resize(620, 420);
        hote->show();
    }
    void TearDown() override {
        LibererInternetTextesInformatifs();
        LibererFichesOuvertes();
        FinaliserInternetTextesInformatifs();
        hote.reset();
        BaseSurDisque::TearDown();
    }
    void Connecter(::essai::CompteEssai compte) { ASSERT_TRUE(connexion.Connecter(compte)); }
    TFicheInternetTextesInformatifs* Page() {
        AfficherInternetTextesInformatifs(hote.get());
        return FicheInternetTextesInformatifs;
    }
    // The section of a level on the page, 0 when it has none.
    static uint32_t Section(uint32_t niveau) {
        const auto& v = FicheInternetTextesInformatifs->NiveauxDesSections;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == niveau) return uint32_t(i + 1);
        return 0;
    }
    static vcl::TLabel* LigneTexte(uint32_t section) {
        for (vcl::TLabel* l : ZoneTextesInformatifs()->Lignes)
            if (uint32_t(l->Tag) == section) return l;
        return nullptr;
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // On the box itself, at the left of its caption.
    static void Cocher(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    static Niveau Lire(uint32_t niveau) {
        const auto r = LireEnregistrement<Niveau>(niveau);
        return r ? *r : Niveau{};
    }
    static std::string Libelle() { return LireChaineOption(OngletCatalogue(15), "LibelleBouton", 0); }
    void Rouvrir() {
        LibererInternetTextesInformatifs();
        LibererFichesOuvertes();
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Textes.TVL"), false));
    }
    void Photographier(const char* nom) { hote->grab().save(essai::DossierArtefacts() + "/" + nom); }
};

TEST_F(TextesInformatifsNiveaux, NiveauxNommesDansLOrdreDeLaTable) {
    Connecter(::essai::kSecretaire);
    QPointer<TFicheInternetTextesInformatifs> f = Page();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(ZoneTextesInformatifs(), nullptr);
    EXPECT_EQ(f->VyxPanelLibelle->Caption(), "Information");
    const auto& sections = f->NiveauxDesSections;
    ASSERT_GE(sections.size(), 2u);
    EXPECT_EQ(sections.back(), ajoute) << "the table's order, not the names'";
    EXPECT_EQ(Section(0), 0u);
    struct Compte {
        size_t nommes = 0, tous = 0;
    } compte;
    NiveauxParcourir(
        [](void* d) {
            auto& c = *static_cast<Compte*>(d);
            std::string nom;
            NiveauDonnerLibelle(false, nom);
            ++c.tous;
            c.nommes += !nom.empty();
            return false;
        },
        &compte);
    EXPECT_LT(compte.nommes, compte.tous) << "the base holds the empty level";
    EXPECT_EQ(sections.size(), compte.nommes);
    EXPECT_EQ(ZoneTextesInformatifs()->CasesTitre.size(), sections.size()) << "the empty level gets no item";
    const uint32_t s6 = Section(sixieme), sA = Section(ajoute);
    EXPECT_EQ(ZoneTextesInformatifs()->CasesTitre.at(sA)->text().toStdString(), "Niveau AAA");
    EXPECT_EQ(ZoneTextesInformatifs()->CasesTitre.at(s6)->text().toStdString(), "Niveau 6EME");
    EXPECT_TRUE(ZoneTextesInformatifs()->CasesTitre.at(s6)->isChecked());
    EXPECT_FALSE(ZoneTextesInformatifs()->CasesTitre.at(sA)->isChecked());
    ASSERT_NE(LigneTexte(s6), nullptr);
    EXPECT_EQ(LigneTexte(s6)->Caption(), "Le coll\xE8ge");
    Photographier("textes-informatifs-SEC-secretaire-modification.png");
}

TEST_F(TextesInformatifsNiveaux, TexteVideDepublieEtCocherSansTexte) {
    Connecter(::essai::kSecretaire);
    QPointer<TFicheInternetTextesInformatifs> f = Page();
    ASSERT_NE(f, nullptr);
    const uint32_t s6 = Section(sixieme), sA = Section(ajoute);

    // the 6EME's text emptied: unchecked and unpublished
    {
        RepondeurTexteNiveau r({""});
        Cliquer(LigneTexte(s6));
    }
    EXPECT_FALSE(ZoneTextesInformatifs()->CasesTitre.at(s6)->isChecked());
    EXPECT_EQ(Lire(sixieme).TexteInformatif.Texte(), "");
    EXPECT_EQ(Lire(sixieme).TextePublie, 0);

    // AAA checked with no text: published, the text stays empty
    Cocher(ZoneTextesInformatifs()->CasesTitre.at(sA));
    EXPECT_EQ(Lire(ajoute).TextePublie, 1);
    EXPECT_EQ(Lire(ajoute).TexteInformatif.Texte(), "");

    // a text typed keeps the flag; an entry abandoned writes nothing
    {
        RepondeurTexteNiveau r({"Brevet blanc en mars"});
        Cliquer(LigneTexte(sA));
    }
    EXPECT_EQ(Lire(ajoute).TexteInformatif.Texte(), "Brevet blanc en mars");
    EXPECT_EQ(Lire(ajoute).TextePublie, 1);
    {
        RepondeurTexteNiveau r({});
        Cliquer(LigneTexte(sA));
    }
    EXPECT_EQ(Lire(ajoute).TexteInformatif.Texte(), "Brevet blanc en mars");

    // a text longer than a level holds keeps its first 255 characters
    {
        RepondeurTexteNiveau r({std::string(300, 'a')});
        Cliquer(LigneTexte(sA));
    }
    EXPECT_EQ(Lire(ajoute).TexteInformatif.Texte(), std::string(255, 'a'));
    {
        RepondeurTexteNiveau r({"Brevet blanc en mars"});
        Cliquer(LigneTexte(sA));
    }

    // unchecked again
    Cocher(ZoneTextesInformatifs()->CasesTitre.at(sA));
    EXPECT_EQ(Lire(ajoute).TextePublie, 0);
    Cocher(ZoneTextesInformatifs()->CasesTitre.at(sA));

    Rouvrir();
    EXPECT_EQ(Lire(sixieme).TexteInformatif.Texte(), "");
    EXPECT_EQ(Lire(sixieme).TextePublie, 0);
    EXPECT_EQ(Lire(ajoute).TexteInformatif.Texte(), "Brevet blanc en mars");
    EXPECT_EQ(Lire(ajoute).TextePublie, 1);
}

TEST_F(TextesInformatifsNiveaux, LibelleDuBoutonSaisiSurPlace) {
    Connecter(::essai::kSecretaire);
    QPointer<TFicheInternetTextesInformatifs> f = Page();
    ASSERT_NE(f, nullptr);
    struct Cas {
        const char* geste;
        std::deque<std::string> frappe;
        std::string attendu;
    };
    const std::string long120(120, 'x');
    const Cas cas[] = {
        {"typed", {"Infos par niveau"}, "Infos par niveau"},
        {"abandoned", {}, "Infos par niveau"},
        {"validated unchanged", {"Infos par niveau"}, "Infos par niveau"},
        // the tree keeps 80 characters: the entry takes no more, so nothing typed is lost unseen
        {"longer than the tree keeps", {long120}, std::string(80, 'x')},
    };
    for (const Cas& c : cas) {
        {
            test::RepondeurSaisie r(c.frappe);
            Cliquer(f->VyxPanelLibelle);
        }
        EXPECT_EQ(Libelle(), c.attendu) << c.geste;
        EXPECT_EQ(f->VyxPanelLibelle->Caption(), c.attendu) << c.geste;
    }
    Rouvrir();
    EXPECT_EQ(Libelle(), std::string(80, 'x'));
}

TEST_F(TextesInformatifsNiveaux, ConsultationNeChangeRien) {
    Connecter(::essai::kConsultation);
    QPointer<TFicheInternetTextesInformatifs> f = Page();
    ASSERT_NE(f, nullptr);
    const uint32_t s6 = Section(sixieme), sA = Section(ajoute);
    ASSERT_NE(s6, 0u);
    {
        test::RepondeurSaisie r({"Autre"});
        Cliquer(f->VyxPanelLibelle);
        EXPECT_EQ(r.Reponses(), 0) << "no entry opens";
    }
    EXPECT_EQ(Libelle(), "Information");
    for (const auto& [section, c] : ZoneTextesInformatifs()->CasesTitre) EXPECT_FALSE(c->isEnabled()) << "section " << section;
    Cocher(ZoneTextesInformatifs()->CasesTitre.at(sA));
    EXPECT_EQ(Lire(ajoute).TextePublie, 0);
    {
        RepondeurTexteNiveau r({""});
        Cliquer(LigneTexte(s6));
        QTest::qWait(50);
        EXPECT_EQ(ChampSaisieTexte.data(), nullptr);
    }
    EXPECT_EQ(Lire(sixieme).TexteInformatif.Texte(), "Le coll\xE8ge");
    EXPECT_EQ(Lire(sixieme).TextePublie, 1);
    Photographier("textes-informatifs-LEC-consultation.png");
}

TEST_F(TextesInformatifsNiveaux, CaseCocheeAuClavierEcritCommeALaSouris) {
    Connecter(::essai::kSecretaire);
    QPointer<TFicheInternetTextesInformatifs> f = Page();
    ASSERT_NE(f, nullptr);
    const uint32_t sA = Section(ajoute);
    ASSERT_NE(sA, 0u);
    // Space on the focused box, twice: each time the box and the base agree
    for (const uint8_t attendu : {uint8_t(1), uint8_t(0)}) {
        QCheckBox* c = ZoneTextesInformatifs()->CasesTitre.at(sA);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Space);
        EXPECT_EQ(Lire(ajoute).TextePublie, attendu);
        EXPECT_EQ(ZoneTextesInformatifs()->CasesTitre.at(sA)->isChecked(), attendu == 1);
    }
    // one mouse click writes once: ticked, and the base says so
    Cocher(ZoneTextesInformatifs()->CasesTitre.at(sA));
    EXPECT_EQ(Lire(ajoute).TextePublie, 1);
    EXPECT_TRUE(ZoneTextesInformatifs()->CasesTitre.at(sA)->isChecked());
    Rouvrir();
    EXPECT_EQ(Lire(ajoute).TextePublie, 1);
}

}  // namespace
