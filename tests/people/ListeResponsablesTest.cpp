// La liste des responsables (sous-vue 6) comme un utilisateur s'en sert : une ligne par responsable
// nommé, le filtre par classe et celui des premiers responsables, une édition de cellule relue dans
// la base, les bascules et leurs refus, les comptes de SMS et les textes des champs par ligne.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include "dialogs/Attente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <string>
#include <tuple>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "people/ConnexionPersonnes.h"
#include "people/EssaiResponsables.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlResponsable.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

class ListeResponsables : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    ::essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    QWidget fenetre;
    QWidget* hote = nullptr;
    essai::BaseResponsables b;
    // le superviseur : la liste ne s'édite que pour un administrateur en modification
    ::essai::ConnexionPersonnes connexion;

    void SetUp() override {
        // la liste part de la classe sélectionnée dans la vue des classes : aucune, quoi qu'ait laissé
        // un test d'avant
        SelectionRessources.Reinitialiser();
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40215;
        b = essai::ConstruireBaseResponsables();
        ASSERT_NE(b.AutreFamille, 0u);
        // la disposition de l'utilisateur : des colonnes étroites, les plus utiles d'abord
        DialoguesEcrans.AppliquerColonnesResponsables = [](TVyxSortedStringList& l) {
            for (const char* c : {"ColResponsableCivilite", "ColResponsableAdresse2", "ColResponsableAdresse3",
                                  "ColResponsableAdresse4", "ColResponsablePays", "ColResponsableBureau",
                                  "ColResponsableSituation", "ColResponsableCategorie", "ColResponsableLoginENT"})
                l.AfficherColonneNommee(c, false);
            for (int i = 0; i < 24; ++i) l.EcrireLargeurColonneNommee(kColonnesResponsables[i], 90);
            l.EcrireLargeurColonneNommee("ColResponsableSMSAutorise", 40);
            for (int i = 20; i < 24; ++i) l.EcrireLargeurColonneNommee(kColonnesResponsables[i], 40);
        };
        OngletCourant = 1;
        fenetre.resize(1400, 300);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1400, 300);
        fenetre.show();
        VueRessourceCourante = kVueRessourceResponsables;
        SelectionRessources.Genre = kVueRessourceResponsables;
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceResponsables);
        v.Activer(hote, 0);
        v.Actualiser(0);
        v.Redimensionner();
        QApplication::processEvents();
        ASSERT_NE(F(), nullptr);
    }
    void TearDown() override {
        RegistreCoquille().VueRessource(kVueRessourceResponsables).Desactiver();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        FermerBase();
        SelectionRessources.Reinitialiser();
    }
    TFicheListeResponsables* F() { return FicheListeResponsables(); }
    std::vector<std::string> Noms() {
        std::vector<std::string> n;
        for (const LigneTriResponsable& l : LignesTriResponsables()) n.push_back(l.Nom + " " + l.Prenoms + "/" + std::to_string(l.Rang));
        return n;
    }
    int LigneDe(uint32_t fiche, uint32_t rang) {
        const auto& l = LignesTriResponsables();
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Responsables == fiche && l[i].Rang == rang) return int(i) + F()->ListeResponsables->Liste->FixedRows();
        return -1;
    }
    QPoint Centre(const std::string& colonne, int row) {
        auto* l = F()->ListeResponsables;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void Editer(const std::string& colonne, int row, std::deque<essai::Saisies::Geste> gestes = {}) {
        essai::Saisies s(std::move(gestes));
        auto* client = F()->ListeResponsables->Liste->Client();
        QTest::mouseClick(client, Qt::LeftButton, {}, Centre(colonne, row));
        QTest::mouseDClick(client, Qt::LeftButton, {}, Centre(colonne, row));
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        QApplication::processEvents();
    }
    const Responsables& Fiche(uint32_t numero) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), numero));
        return ResponsablesCourant();
    }
    void ChoisirClasse(int indice) {
        F()->ComboBoxClasses->setFocus();
        while (F()->ComboBoxClasses->currentIndex() < indice) QTest::keyClick(F()->ComboBoxClasses, Qt::Key_Down);
        while (F()->ComboBoxClasses->currentIndex() > indice) QTest::keyClick(F()->ComboBoxClasses, Qt::Key_Up);
        QApplication::processEvents();
    }
};

TEST_F(ListeResponsables, UneLigneParResponsableNommeEtFiltreParClasse) {
    // le second Durand n'a pas de nom : pas de ligne
    EXPECT_EQ(Noms(), (std::vector<std::string>{"BERNARD /2", "BERNARD Pierre/1", "DURAND Anne/1"}));
    ASSERT_EQ(F()->ComboBoxClasses->count(), 3);
    EXPECT_EQ(F()->ComboBoxClasses->itemText(0).toStdString(), "Toutes");
    EXPECT_EQ(F()->LabelResponsables->Caption(), "Responsables : 3 / 3");
    // la frappe va à la première ligne dont le nom vient au texte tapé ou après
    EXPECT_EQ(F()->ListeResponsables->SurParseur(nullptr, "c"), 3);
    EXPECT_EQ(F()->ListeResponsables->SurParseur(nullptr, "BERNARD"), 1);
    EXPECT_EQ(F()->ListeResponsables->SurParseur(nullptr, "Z"), -1);

    ChoisirClasse(2); // 6A : Marie (Durand) et Julie (sans fiche)
    EXPECT_EQ(F()->ComboBoxClasses->currentText().toStdString(), "6A");
    EXPECT_EQ(Noms(), (std::vector<std::string>{"DURAND Anne/1"}));
    ChoisirClasse(1); // 5B : Paul (Durand) et Luc (Bernard)
    EXPECT_EQ(Noms().size(), 3u);
    test::SauverImage(&fenetre, "liste-responsables-5B");
    QTest::mouseClick(F()->CBUniquement1ErsResp, Qt::LeftButton);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"BERNARD Pierre/1", "DURAND Anne/1"}));
    EXPECT_EQ(F()->LabelResponsables->Caption(), "Responsables : 2 / 3");
    test::SauverImage(&fenetre, "liste-responsables-5B-premiers");
    QTest::mouseClick(F()->CBUniquement1ErsResp, Qt::LeftButton);
    ChoisirClasse(0);
    EXPECT_EQ(Noms().size(), 3u) << "all the guardians again";
}

// La classe choisie dans la vue des classes : la liste s'ouvre sur elle et ne montre que ses
// responsables ; sans classe choisie, « Toutes » et tous les responsables.
TEST_F(ListeResponsables, OuverteSurLaClasseChoisie) {
    const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceResponsables);
    for (const auto& [classe, texte, noms] :
         {std::tuple{b.Classe6A, "6A", std::vector<std::string>{"DURAND Anne/1"}},
          std::tuple{0u, "Toutes", std::vector<std::string>{"BERNARD /2", "BERNARD Pierre/1", "DURAND Anne/1"}}}) {
        SCOPED_TRACE(texte);
        v.Desactiver();
        if (classe) SelectionRessources[kVueRessourceClasses].Remplacer(classe);
        else SelectionRessources[kVueRessourceClasses].Vider();
        VueRessourceCourante = kVueRessourceResponsables;
        SelectionRessources.Genre = kVueRessourceResponsables;
        v.Activer(hote, 0);
        v.Actualiser(0);
        v.Redimensionner();
        QApplication::processEvents();
        ASSERT_NE(F(), nullptr);
        EXPECT_EQ(F()->ComboBoxClasses->currentText().toStdString(), texte);
        EXPECT_EQ(Noms(), noms);
        if (classe) test::SauverImage(&fenetre, "liste-responsables-ouverte-sur-6A");
    }
}

TEST_F(ListeResponsables, EditionsEtBascules) {
    // le portable, tapé avec des blancs, pose l'accord des SMS
    Editer("ColResponsablePortable", LigneDe(b.Famille, 1), {{"06 11 22 33 44", Qt::Key_Return}});
    EXPECT_EQ(Fiche(b.Famille).R[0].TelPortable.Texte(), "0611223344");
    EXPECT_EQ(Fiche(b.Famille).R[0].AutorisationSMS, 1);
    // la bascule des SMS sans portable ne fait rien ; avec, elle retire l'accord
    Editer("ColResponsableSMSAutorise", LigneDe(b.AutreFamille, 2));
    EXPECT_EQ(Fiche(b.AutreFamille).R[1].AutorisationSMS, 0);
    Editer("ColResponsableSMSAutorise", LigneDe(b.Famille, 1));
    EXPECT_EQ(Fiche(b.Famille).R[0].AutorisationSMS, 0);

    // la première adresse de ligne est rognée des deux côtés
    Editer("ColResponsableAdresse1", LigneDe(b.AutreFamille, 1), {{"  2 rue Haute  ", Qt::Key_Return}});
    EXPECT_EQ(Fiche(b.AutreFamille).R[0].Adresse1.Texte(), "2 rue Haute");

    // le seul destinataire des bulletins (l'autre n'a pas de nom) le reste, avec un message
    ASSERT_EQ(Fiche(b.Famille).R[0].DestinataireBulletin, 1);
    messages.clear();
    Editer("ColResponsableDestBulletin", LigneDe(b.Famille, 1));
    EXPECT_EQ(Fiche(b.Famille).R[0].DestinataireBulletin, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnResponsableDecochageBulletinInterdit"));
    // chez les Bernard, le flag passe au second
    ASSERT_EQ(Fiche(b.AutreFamille).R[0].DestinataireBulletin, 1);
    Editer("ColResponsableDestBulletin", LigneDe(b.AutreFamille, 1));
    EXPECT_EQ(Fiche(b.AutreFamille).R[0].DestinataireBulletin, 0);
    EXPECT_EQ(Fiche(b.AutreFamille).R[1].DestinataireBulletin, 1);

    // identifiant : 4 caractères refusés, 5 acceptés, celui d'un autre refusé
    messages.clear();
    Editer("ColResponsableLogin", LigneDe(b.Famille, 1), {{"ABCD", Qt::Key_Return}});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnResponsableLoginTropPetit"));
    Editer("ColResponsableLogin", LigneDe(b.Famille, 1), {{"abcde", Qt::Key_Return}});
    std::string login;
    Fiche(b.Famille);
    LireLoginResponsable(1, login);
    EXPECT_EQ(login, "ABCDE");
    messages.clear();
    Editer("ColResponsableLogin", LigneDe(b.AutreFamille, 2), {{"abcde", Qt::Key_Return}});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnResponsableLoginDejaExistant"));
    // mot de passe : cinq caractères refusés, le reste rogné et en majuscules
    messages.clear();
    Editer("ColResponsableMotDePasse", LigneDe(b.Famille, 1), {{"abcde", Qt::Key_Return}});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnResponsableMotDePasseTropCours"));
    Editer("ColResponsableMotDePasse", LigneDe(b.Famille, 1), {{" neuf2026 ", Qt::Key_Return}});
    std::string mot;
    Fiche(b.Famille);
    LireMotDePasseResponsable(1, mot);
    EXPECT_EQ(mot, "NEUF2026");
    test::SauverImage(&fenetre, "liste-responsables-editions");
}

TEST_F(ListeResponsables, ComptesDeSMSEtTextesParLigne) {
    // Anne : accord et numéro valide ; Pierre : accord et numéro trop court ; le second Bernard : rien
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), b.Famille));
    Responsables r = ResponsablesCourant();
    r.R[0].TelPortable.Affecter("0611223344");
    r.R[0].AutorisationSMS = 1;
    r.R[0].Email.Affecter("anne@exemple.fr");
    ASSERT_TRUE(ModifierResponsables(r));
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), b.AutreFamille));
    r = ResponsablesCourant();
    r.R[0].TelPortable.Affecter("06112");
    r.R[0].AutorisationSMS = 1;
    ASSERT_TRUE(ModifierResponsables(r));
    ReconstruireListeResponsables();
    std::vector<int> toutes;
    for (size_t i = 1; i <= LignesTriResponsables().size(); ++i) toutes.push_back(int(i));
    EXPECT_EQ(CompterResponsablesSMSValides(toutes), 1u);
    EXPECT_EQ(CompterResponsablesSMSInvalides(toutes), 1u);
    EXPECT_EQ(CompterResponsablesSansSMS(toutes), 1u);
    ExtraireResponsablesSMSInvalides(toutes);
    ReconstruireListeResponsables();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"BERNARD Pierre/1"})) << "only the invalid number is left extracted";

    FiltrerResponsablesParClasse(0);
    ReconstruireListeResponsables();
    const int anne = LigneDe(b.Famille, 1) - F()->ListeResponsables->Liste->FixedRows() + 1;
    ASSERT_TRUE(AllerALigneResponsables(anne));
    StockageAllerAuPremier(UniteResponsables().Table(), 1);
    const uint32_t avant = StockageNumeroRecordCourant(UniteResponsables().Table());
    EXPECT_EQ(LireNomResponsableLigne(), "DURAND");
    EXPECT_EQ(LireEmailResponsableLigne(), "anne@exemple.fr");
    EXPECT_EQ(LireTelPortableResponsableLigne(), "0611223344");
    EXPECT_EQ(LireEnfantsResponsableLigne(), "Marie " + TraduireCle("EcnResponsableEt") + " Paul");
    EXPECT_EQ(StockageNumeroRecordCourant(UniteResponsables().Table()), avant) << "the guardians cursor is given back";
    const std::string acces = LireAccesEnfantsResponsableLigne();
    EXPECT_NE(acces.find("Marie"), std::string::npos) << acces;
    EXPECT_NE(acces.find(" Identifiant : "), std::string::npos) << acces;
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), b.Famille));
    EXPECT_EQ(LireTelPortableFormateResponsable(1), "06 11 22 33 44");
}


// Une adresse trop longue pour sa colonne se lit entière dans la bulle de la cellule.
TEST_F(ListeResponsables, BulleDuTexteEntier) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), b.Famille));
    Responsables r = ResponsablesCourant();
    r.R[0].Adresse1.Affecter("12 avenue des Marronniers Est");
    ASSERT_TRUE(ModifierResponsables(r));
    ReconstruireListeResponsables();
    QApplication::processEvents();
    auto* client = F()->ListeResponsables->Liste->Client();
    QTest::mouseMove(client, Centre("ColResponsableAdresse1", LigneDe(b.Famille, 1)));
    QApplication::processEvents();
    EXPECT_EQ(F()->ListeResponsables->Liste->Hint(), "12 avenue des Marronniers Est");
}


// Les élèves des responsables sélectionnés à la souris deviennent l'extraction des élèves : ceux
// de la fiche choisie, pas les autres.
TEST_F(ListeResponsables, ElevesDesResponsablesSelectionnes) {
    auto* client = F()->ListeResponsables->Liste->Client();
    QTest::mouseClick(client, Qt::LeftButton, {}, Centre("ColResponsableNom", LigneDe(b.Famille, 1)));
    ASSERT_EQ(SelectionRessources[kVueRessourceResponsables].Nombre(), 1u);
    bool trouve = false;
    ResponsablesExtraireEleves(trouve, false);
    EXPECT_TRUE(trouve);
    const auto extrait = [](uint32_t e) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        return EleveCourant().Extrait != 0;
    };
    EXPECT_TRUE(extrait(b.Marie));
    EXPECT_TRUE(extrait(b.Paul));
    EXPECT_FALSE(extrait(b.Luc));
    EXPECT_FALSE(extrait(b.Julie));
    EXPECT_TRUE(messages.empty());
}

// Une civilité choisie pour les responsables sélectionnés à la souris ; un choix abandonné ne
// change rien.
TEST_F(ListeResponsables, CiviliteDesResponsablesSelectionnes) {
    uint32_t madame = 0;
    UniteCivilites().Parcourir(UniteCivilites().Description().IndexNom, [&] {
        if (CiviliteCourante().Libelle.Longueur) madame = StockageNumeroRecordCourant(UniteCivilites().Table());
        return madame != 0;
    });
    ASSERT_NE(madame, 0u);
    auto* client = F()->ListeResponsables->Liste->Client();
    QTest::mouseClick(client, Qt::LeftButton, {}, Centre("ColResponsableNom", LigneDe(b.Famille, 1)));
    QTest::mouseClick(client, Qt::LeftButton, Qt::ControlModifier, Centre("ColResponsableNom", LigneDe(b.AutreFamille, 2)));
    ASSERT_EQ(SelectionRessources[kVueRessourceResponsables].Nombre(), 2u);
    DialoguesEcrans.ChoisirCivilite = [](QWidget*, uint32_t&) { return false; };
    EXPECT_FALSE(AffecterCiviliteResponsablesSelection(client));
    EXPECT_EQ(Fiche(b.Famille).R[0].Civilite, 0u);
    DialoguesEcrans.ChoisirCivilite = [madame](QWidget*, uint32_t& c) {
        c = madame;
        return true;
    };
    EXPECT_TRUE(AffecterCiviliteResponsablesSelection(client));
    EXPECT_EQ(Fiche(b.Famille).R[0].Civilite, madame);
    EXPECT_EQ(Fiche(b.AutreFamille).R[1].Civilite, madame);
    EXPECT_EQ(Fiche(b.AutreFamille).R[0].Civilite, 0u) << "not selected";
}

// La même civilité donnée par la commande du menu Édition : grisée sans responsable choisi, elle
// donne la civilité choisie aux seuls responsables sélectionnés.
TEST_F(ListeResponsables, CiviliteParLaCommandeDuMenu) {
    const uint32_t madame = StockageRecordALaPosition(UniteCivilites().Table(), 2, 2);
    ASSERT_NE(madame, 0u);
    essai::GardeCrochet garde(DialoguesEcrans);
    DialoguesEcrans.ChoisirCivilite = [madame](QWidget*, uint32_t& c) {
        c = madame;
        return true;
    };
    const TCommandeCoquille* commande = RegistreCoquille().Commande("CmdAffecterCiviliteResponsables");
    ASSERT_NE(commande, nullptr);
    EXPECT_EQ(commande->Menu, "MenuEdition");
    EXPECT_NE(TraduireCle(commande->Libelle), commande->Libelle);
    EXPECT_FALSE(RegistreCoquille().Active("CmdAffecterCiviliteResponsables")) << "nobody selected";
    auto* client = F()->ListeResponsables->Liste->Client();
    QTest::mouseClick(client, Qt::LeftButton, {}, Centre("ColResponsableNom", LigneDe(b.AutreFamille, 2)));
    ASSERT_EQ(SelectionRessources[kVueRessourceResponsables].Nombre(), 1u);
    EXPECT_TRUE(RegistreCoquille().Active("CmdAffecterCiviliteResponsables"));
    EXPECT_TRUE(RegistreCoquille().Executer("CmdAffecterCiviliteResponsables"));
    EXPECT_EQ(Fiche(b.AutreFamille).R[1].Civilite, madame);
    EXPECT_EQ(Fiche(b.AutreFamille).R[0].Civilite, 0u) << "not selected";
    EXPECT_EQ(Fiche(b.Famille).R[0].Civilite, 0u) << "not selected";
}

} // namespace
} // namespace tvl
