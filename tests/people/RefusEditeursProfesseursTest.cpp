// Les refus des cellules de la liste des professeurs, au clavier : un nom ou un prénom qui ferait un
// doublon donne son message et rouvre la cellule avec la valeur de la base ; sur la ligne de
// création, un doublon rouvre le prénom et un nom vide ne crée rien ; un identifiant ou un mot de
// passe trop court ne stocke rien. La base est relue après chaque cas.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "GardeCrochet.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/EssaiResponsables.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

class RefusEditeurs : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    ::essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    // la secrétaire, avec tous les droits, tels que le programme les donne
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        for (auto [nom, prenom] : {std::pair{"Martin", "Anne"}, std::pair{"Bernard", "Anne"}, std::pair{"Bernard", "Luc"}})
            ASSERT_TRUE(CreerProfesseur(nom, prenom));
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Bernard", "Luc"));
        ASSERT_TRUE(ModifierLoginProfesseur("LBERNARD"));
        ExtraireTousProfesseurs(true);
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 1200, 300);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1200, 300);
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
        FermerBase();
        SelectionRessources.Reinitialiser();
    }
    static TVyxSortedStringList* L() { return FicheListeProfesseurs()->ListeProfesseurs; }
    static QPoint Centre(const std::string& colonne, int row) {
        vcl::TRect r;
        L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // La ligne d'un professeur, celle de création pour un nom vide.
    static int LigneDe(const std::string& nom, const std::string& prenom) {
        if (nom.empty()) return L()->Liste->FixedRows() - 1;
        const auto& t = TableTriProfesseurs();
        TPositionSauvee garde(UniteProfesseurs().Table());
        for (size_t i = 0; i < t.size(); ++i) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), t[i].Professeur);
            if (ProfesseurCourant().Nom.Texte() == nom && ProfesseurCourant().Prenom.Texte() == prenom)
                return int(i) + L()->Liste->FixedRows();
        }
        return -1;
    }
    // La cellule ouverte à la souris (un clic sur la ligne de création, un double-clic ailleurs) ;
    // chaque saisie ouverte reçoit le geste suivant, puis Échap quand il n'y en a plus ou quand elle
    // reste ouverte après sa réponse. Rend le texte de départ de chaque saisie.
    std::vector<std::string> Editer(const std::string& colonne, int row, std::deque<essai::Saisies::Geste> gestes) {
        std::vector<std::string> departs;
        QPointer<TChampsSaisieSimple> dernier;
        int attente = 0;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible()) return;
            if (champ == dernier) {
                // refusée par le champ lui-même (un champ obligatoire laissé vide) : abandonnée
                if (++attente == 20) QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            dernier = champ;
            attente = 0;
            departs.push_back(champ->text().toStdString());
            if (gestes.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            const essai::Saisies::Geste g = gestes.front();
            gestes.pop_front();
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, QString::fromLatin1(g.Texte.c_str()));
            QTest::keyClick(champ, g.Touche);
        });
        minuteur.start(5);
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, row));
        if (row >= L()->Liste->FixedRows()) QTest::mouseDClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, row));
        EXPECT_TRUE(QTest::qWaitFor([] { return !ChampSaisieSimple || !ChampSaisieSimple->isVisible(); }, 5000));
        minuteur.stop();
        QApplication::processEvents();
        return departs;
    }
};

TEST_F(RefusEditeurs, DoublonsEtValeursTropCourtes) {
    struct Cas {
        const char* nom;    // le professeur édité, vide : la ligne de création
        const char* prenom;
        const char* colonne;
        std::deque<essai::Saisies::Geste> gestes;
        const char* message;              // la clé du seul message attendu, nul : aucun
        // le texte de départ de chaque saisie ouverte ; "@login" : celui de la base
        std::vector<std::string> departs;
    } cas[] = {
        // un doublon rouvre la cellule avec la valeur de la base
        {"Martin", "Anne", "ColProfNom", {{"Bernard", Qt::Key_Return}}, "TvlConstNomDejaDansListe", {"Martin", "Martin"}},
        {"Bernard", "Luc", "ColProfPrenom", {{"Anne", Qt::Key_Return}}, "EcnProfesseurDejaDansListe", {"Luc", "Luc"}},
        // la ligne de création : le doublon rouvre le prénom ; un nom vide n'est pas validé (le champ
        // reste ouvert jusqu'à Échap) et ne crée rien
        {"", "", "ColProfNom", {{"Martin", Qt::Key_Return}, {"Anne", Qt::Key_Return}}, "EcnProfesseurDejaDansListe", {"", "", ""}},
        {"", "", "ColProfNom", {{"", Qt::Key_Return}, {"Paul", Qt::Key_Return}}, nullptr, {""}},
        {"", "", "ColProfNom", {{"   ", Qt::Key_Return}, {"Paul", Qt::Key_Return}}, nullptr, {""}},
        // trop courts, ou l'identifiant d'un autre : la saisie se ferme, rien n'est stocké
        {"Martin", "Anne", "ColProfLoginInternet", {{" abcd ", Qt::Key_Return}}, "TvlProfesseurLoginTropPetit", {"@login"}},
        {"Martin", "Anne", "ColProfLoginInternet", {{"lbernard", Qt::Key_Return}}, "TvlProfesseurLoginDejaExistant", {"@login"}},
        // le mot de passe ne se relit pas : la saisie part de son masque
        {"Martin", "Anne", "ColProfMotDePasseInternet", {{" cinq5 ", Qt::Key_Return}}, "EcnProfesseurMotDePasseTropCours", {"*****"}},
    };
    const uint32_t professeurs = ProfesseursCompter();
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    const std::string login = LireLoginProfesseurCourant();
    const std::string motDePasse = LireMotDePasseInternetCodeProfesseurCourant();
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " " + c.nom + " " + c.gestes.front().Texte);
        messages.clear();
        const int row = LigneDe(c.nom, c.prenom);
        ASSERT_GE(row, 0);
        std::vector<std::string> attendus = c.departs;
        for (std::string& d : attendus) {
            if (d == "@login") d = login;
        }
        const std::vector<std::string> departs = Editer(c.colonne, row, c.gestes);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        } else {
            EXPECT_TRUE(messages.empty()) << messages.front();
        }
        EXPECT_EQ(departs, attendus);
        // la base : personne de plus, chacun sous son nom, Martin sans identifiant ni mot de passe nouveaux
        EXPECT_EQ(ProfesseursCompter(), professeurs);
        for (auto [nom, prenom] : {std::pair{"Martin", "Anne"}, std::pair{"Bernard", "Anne"}, std::pair{"Bernard", "Luc"}})
            EXPECT_TRUE(ProfesseursTrouverParNomPrenom(nom, prenom)) << nom << " " << prenom;
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), martin));
        EXPECT_EQ(LireLoginProfesseurCourant(), login);
        EXPECT_EQ(LireMotDePasseInternetCodeProfesseurCourant(), motDePasse);
    }
    test::SauverImage(&fenetre, "ListeProfesseurs-Refus");
}

} // namespace
} // namespace tvl
