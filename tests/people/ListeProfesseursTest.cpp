// La liste des professeurs dans l'onglet des données comme un utilisateur s'en sert : créer un
// professeur sur la ligne de création au clavier, poser son identifiant et son mot de passe dans
// les cellules (refus compris), trier sur une colonne où les vides vont en dernier ; la base vérifiée
// après, l'image dans build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/DroitsDonnees.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "people/EditeursProfesseurs.h"
#include "tables/TvlCivilite.h"
#include "tables/TvlInfosProfesseur.h"
#include "tables/TvlProfesseur.h"
#include "controls/Ecran.h"

namespace tvl {
namespace {

// Un utilisateur au clavier : chaque nouvelle saisie en place reçoit le texte suivant puis Entrée ;
// les textes épuisés, Échap.
class Clavier {
public:
    explicit Clavier(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            const bool visible = champ && champ->isVisible();
            if (!visible) {
                ouvert_ = false;
                return;
            }
            // le même champ sert d'une saisie à l'autre : une saisie nouvelle se voit à son texte
            if (ouvert_ && champ->text() == dernier_) return;
            ouvert_ = true;
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const std::string t = textes_.front();
            textes_.pop_front();
            champ->selectAll();
            if (!t.empty()) QTest::keyClicks(champ, QString::fromLatin1(t.c_str()));
            else QTest::keyClick(champ, Qt::Key_Delete);
            dernier_ = champ->text();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }
    size_t Restants() const { return textes_.size(); }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
    bool ouvert_ = false;
    QString dernier_;
};

class ListeProfs : public ::testing::Test {
public:
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        ProfesseurConnecte = 0;
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ASSERT_TRUE(ModifierEmailProfesseur("anne.martin@exemple.fr", 1));
        ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
        ExtraireTousProfesseurs(true);
        AdministrationDonnees.AutoriseModifFicheProfesseur = [] { return true; };
        AdministrationDonnees.AutoriseAccesFicheProfesseur = [] { return true; };
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 1100, 300);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1100, 300);
        VueRessourceCourante = kVueRessourceProfesseurs;
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceProfesseurs);
        ASSERT_TRUE(v.Activer);
        v.Activer(hote, 0);
        v.Actualiser(0);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Desactiver();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        ColonneTriProfesseurs = "ColProfNom";
        FermerBase();
        AdministrationDonnees = {};
        ProcAfficherMessage = ancien;
        SelectionRessources.Reinitialiser();
    }
    static TVyxSortedStringList* L() { return FicheListeProfesseurs()->ListeProfesseurs; }
    static QPoint Centre(const std::string& colonne, int row) {
        vcl::TRect r;
        L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static int LigneDe(const std::string& nom) {
        const auto& t = TableTriProfesseurs();
        for (size_t i = 0; i < t.size(); ++i) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), t[i].Professeur);
            if (ProfesseurCourant().Nom.Texte() == nom) return int(i) + L()->Liste->FixedRows();
        }
        return -1;
    }
    std::vector<std::string> Noms() {
        std::vector<std::string> v;
        for (const auto& l : TableTriProfesseurs()) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), l.Professeur);
            v.push_back(ProfesseurCourant().Nom.Texte());
        }
        return v;
    }
    // Double-clic sur la cellule d'un professeur, les textes tapés dans l'ordre.
    void Editer(const std::string& colonne, int row, std::deque<std::string> textes) {
        Clavier c(std::move(textes));
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, row));
        QTest::mouseDClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, row));
        QTRY_VERIFY_WITH_TIMEOUT(!ChampSaisieSimple || !ChampSaisieSimple->isVisible(), 5000);
        QApplication::processEvents();
    }
};

TEST_F(ListeProfs, LignesTitreEtTriAvecVidesEnDernier) {
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Bernard", "Martin"}));
    EXPECT_EQ(FicheListeProfesseurs()->LabelProfesseurs->Caption(), "Professeurs : 2 / 2");
    EXPECT_TRUE(L()->Liste->VyxOptions() & AvecCreation);
    // trier sur l'e-mail : Bernard n'en a pas, il passe après Martin
    ColonneTriProfesseurs = "ColProfEMail";
    CalculerClesTriProfesseurs();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Martin", "Bernard"}));
    // les colonnes sans clé trient par le nom, jamais par la clé de la colonne d'avant
    for (const char* colonne : {"ColProfMotDePasseDravo", "ColProfCorrespParentsDEleve", "ColProfConsultationCDT"}) {
        SCOPED_TRACE(colonne);
        ColonneTriProfesseurs = "ColProfEMail";
        CalculerClesTriProfesseurs();
        ASSERT_EQ(Noms(), (std::vector<std::string>{"Martin", "Bernard"}));
        ColonneTriProfesseurs = colonne;
        CalculerClesTriProfesseurs();
        EXPECT_EQ(Noms(), (std::vector<std::string>{"Bernard", "Martin"}));
    }
    // les destinataires des e-mails d'abord ("a"), puis les correspondants des parents ("b")
    ColonneTriProfesseurs = "ColProfDestEmail";
    CalculerClesTriProfesseurs();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Martin", "Bernard"}));
    ColonneTriProfesseurs = "ColProfNom";
    CalculerClesTriProfesseurs();
    test::SauverImage(&fenetre, "ListeProfesseurs");
}

TEST_F(ListeProfs, SansDroitLaListeEstEnLectureSeule) {
    AdministrationDonnees.AutoriseModifFicheProfesseur = [] { return false; };
    RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Activer(hote, 0);
    ReconstruireListeProfesseurs();
    EXPECT_FALSE(L()->Liste->VyxOptions() & AvecCreation);
    EXPECT_FALSE(L()->Liste->VyxOptions() & AvecModification);
    EXPECT_EQ(L()->Liste->FixedRows(), 1);
}

TEST_F(ListeProfs, CreationAuClavierSurLaLigneDeCreation) {
    const uint32_t avant = ProfesseursCompter();
    Editer("ColProfNom", 1, {"Durand", "Paul"});
    EXPECT_EQ(ProfesseursCompter(), avant + 1);
    EXPECT_TRUE(ProfesseursTrouverParNomPrenom("Durand", "Paul"));
    EXPECT_NE(LigneDe("Durand"), -1);
    EXPECT_TRUE(messages.empty());
    test::SauverImage(&fenetre, "ListeProfesseurs-Creation");
}

TEST_F(ListeProfs, IdentifiantsEtMotsDePasseDansLesCellules) {
    struct Cas {
        const char* colonne;
        const char* tape;
        const char* message; // clé du refus, vide sans message
    } cas[] = {
        {"ColProfLoginInternet", "abcd", "TvlProfesseurLoginTropPetit"},
        {"ColProfLoginInternet", "amartin", ""},
        {"ColProfMotDePasseInternet", "court", "EcnProfesseurMotDePasseTropCours"},
        {"ColProfMotDePasseInternet", "secret1", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " " + c.tape);
        messages.clear();
        Editer(c.colonne, LigneDe("Martin"), {c.tape});
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    EXPECT_EQ(LireLoginProfesseurCourant(), "AMARTIN");
    EXPECT_EQ(TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant()), "SECRET1");
    test::SauverImage(&fenetre, "ListeProfesseurs-Identifiants");
}

// Les cases basculent d'un double-clic, sans saisie ; sans adresse ou sans portable, rien ne change.
TEST_F(ListeProfs, CasesBasculeesDansLesCellules) {
    auto infos = [](const char* nom) {
        EXPECT_TRUE(ProfesseursTrouverParNomPrenom(nom, nom == std::string("Martin") ? "Anne" : "Luc"));
        EXPECT_TRUE(ProfesseurAllerAuxInfos());
        return InfosProfesseurCourante();
    };
    ASSERT_EQ(infos("Martin").Emails[0].Drapeaux & 1, 1);
    // toutes les colonnes à l'écran
    fenetre.SetBounds(0, 0, 2300, 300);
    hote->setGeometry(0, 0, 2300, 300);
    DisposerListeProfesseurs();
    QApplication::processEvents();
    struct Cas {
        const char* colonne;
        const char* nom;
        std::function<bool(const InfosProfesseur&)> lire;
        bool attendu;
    } cas[] = {
        {"ColProfDestEmail", "Martin", [](const InfosProfesseur& i) { return (i.Emails[0].Drapeaux & 1) != 0; }, false},
        {"ColProfDestEmail", "Martin", [](const InfosProfesseur& i) { return (i.Emails[0].Drapeaux & 1) != 0; }, true},
        {"ColProfCorrespParentsDEleve", "Martin", [](const InfosProfesseur& i) { return (i.Emails[0].Drapeaux & 2) != 0; }, true},
        // sans adresse : rien
        {"ColProfDestEmail", "Bernard", [](const InfosProfesseur& i) { return (i.Emails[0].Drapeaux & 1) != 0; }, false},
        // sans portable : rien
        {"ColProfSMSAutorise", "Martin", [](const InfosProfesseur& i) { return i.AccepteSMS != 0; }, false},
        {"ColProfConsultationCDT", "Bernard", [](const InfosProfesseur& i) { return i.AutorisationCDT != 0; }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " " + c.nom);
        Editer(c.colonne, LigneDe(c.nom), {});
        EXPECT_EQ(c.lire(infos(c.nom)), c.attendu);
    }
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    ASSERT_TRUE(ModifierTelPortableProfesseur("0611223344"));
    ReconstruireListeProfesseurs();
    Editer("ColProfSMSAutorise", LigneDe("Martin"), {});
    EXPECT_TRUE(infos("Martin").AccepteSMS);
    EXPECT_TRUE(messages.empty());
    test::SauverImage(&fenetre, "ListeProfesseurs-Cases");
}

// Les choix de civilité, de profil et de discipline : appliqués aux professeurs sélectionnés ;
// une fenêtre fermée sans choix ne change rien.
TEST_F(ListeProfs, ChoixAppliquesALaSelection) {
    TTableStockage* civilites = UniteCivilites().Table();
    ASSERT_NE(civilites, nullptr);
    const uint32_t madame = StockageRecordALaPosition(civilites, 2, 2);
    ASSERT_NE(madame, 0u);
    bool valider = false;
    DialoguesListeProfesseurs.ChoisirCivilite = [&](QWidget*, uint32_t& c) {
        c = madame;
        return valider;
    };
    SelectionnerTousProfesseurs();
    ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 2u);
    EXPECT_FALSE(ChoisirCiviliteProfesseurs(nullptr));
    for (const char* nom : {"Martin", "Bernard"}) {
        ASSERT_TRUE(ProfesseursTrouverParNom(nom));
        EXPECT_NE(ProfesseurCourant().Civilite, madame) << nom;
    }
    valider = true;
    EXPECT_TRUE(ChoisirCiviliteProfesseurs(nullptr));
    for (const char* nom : {"Martin", "Bernard"}) {
        ASSERT_TRUE(ProfesseursTrouverParNom(nom));
        EXPECT_EQ(ProfesseurCourant().Civilite, madame) << nom;
    }
    // la cellule de civilité d'une ligne ouvre le choix ; sur la ligne de création, non
    int appels = 0;
    DialoguesListeProfesseurs.ChoisirCivilite = [&](QWidget*, uint32_t&) {
        ++appels;
        return false;
    };
    Editer("ColProfCiv", LigneDe("Martin"), {});
    EXPECT_EQ(appels, 1);
    DialoguesListeProfesseurs = {};
}

} // namespace
} // namespace tvl
