// The guidance comments: their records written by hand (the 92-byte layout of old bases too), the
// text with and without its line breaks, and what a teacher's file brings: only her pupils'
// comments, matched with the school's of the same ident only when they are about the same pupil.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiOrientation.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/OctetsHex.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/orientation/ModulesOrientation.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

using namespace tvl;

namespace {

using essai::Disque;
using essai::Joindre;

class CommentairesOrientation_ : public essai::BaseOrientation {
protected:
    void SetUp() override {
        BaseOrientation::SetUp();
        eleve = Eleve("MARTIN");
        autre = Eleve("PETIT");
    }
    static uint32_t Eleve(const std::string& nom) {
        tvl::Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static std::vector<uint8_t> Ecrire() { return BaseOrientation::Ecrire(UniteCommentairesOrientation()); }
    static void Lire(const std::vector<uint8_t>& octets, uint32_t nombre) { BaseOrientation::Lire(UniteCommentairesOrientation(), octets, nombre); }
    static std::string Texte(uint32_t ident) {
        if (!CommentairesOrientationTrouverParIdent(ident)) return "<absent>";
        std::string t;
        CommentaireOrientationTexte(true, t);
        return t;
    }
    uint32_t eleve = 0, autre = 0;
};

TEST_F(CommentairesOrientation_, OctetsDesDeuxDispositions) {
    const uint32_t ie = EleveIdentParHandle(eleve);
    const std::string long255(255, 'c');
    const std::vector<uint8_t> courant = Joindre({Disque(268).U32(0, 4).Chaine(5, long255).U32(264, ie),
                                                  Disque(268).U32(0, 6).Chaine(5, "Deux\r\nlignes").Octets(261, {7, 7, 7}).U32(264, ie)});
    Lire(courant, 2);
    EXPECT_EQ(Texte(4), long255) << "255 characters kept whole";
    EXPECT_EQ(Ecrire(), Joindre({Disque(268).U32(0, 4).Chaine(5, long255).U32(264, ie),
                                 Disque(268).U32(0, 6).Chaine(5, "Deux\r\nlignes").U32(264, ie)}));
    ASSERT_TRUE(CommentairesOrientationTrouverParIdent(6));
    std::string t;
    CommentaireOrientationTexte(false, t);
    EXPECT_EQ(t, "Deux lignes");
    CommentaireOrientationTexte(true, t);
    EXPECT_EQ(t, "Deux\r\nlignes");
    // Before 6.0.0.0: 92 bytes, a text of 82 characters, the pupil at 88.
    CommentairesOrientationDefinirTable();
    VersionFichierLu = {5, 9, 0, 0};
    Lire(Disque(92).U32(0, 3).Octet(4, 0).Octet(5, 200).Octets(6, std::string(82, 'v')).U32(88, ie), 1);
    EXPECT_EQ(Texte(3), std::string(82, 'v'));
    EXPECT_EQ(Ecrire(), std::vector<uint8_t>(Disque(268).U32(0, 3).Chaine(5, std::string(82, 'v')).U32(264, ie)));
}

TEST_F(CommentairesOrientation_, CreationEtSuppression) {
    const uint32_t compteur = UniteCommentairesOrientation().Compteur();
    EXPECT_FALSE(CommentairesOrientationCreer("texte", autre + 10)) << "a pupil that is not there";
    EXPECT_EQ(UniteCommentairesOrientation().Compteur(), compteur);
    ASSERT_TRUE(CommentairesOrientationCreer(std::string(300, 'x'), eleve));
    const uint32_t c = NumeroCourant(UniteCommentairesOrientation());
    EXPECT_EQ(CommentaireOrientationCourant().Texte.Texte(), std::string(255, 'x'));
    EXPECT_EQ(CommentaireOrientationCourant().MarqueSuppression, 0);
    // What the wishes and the report cards read of a comment.
    essai::GardeCrochet<OrientationPourDonnees> port{OrientationDonnees};
    InstallerOrientationDonnees();
    EXPECT_EQ(OrientationDonnees.EleveDuCommentaire(c), eleve);
    EXPECT_EQ(OrientationDonnees.TexteCommentaire(c), std::string(255, 'x'));
    EXPECT_FALSE(CommentairesOrientationSupprimerRecord(c + 4));
    OrientationDonnees.SupprimerCommentaire(c);
    EXPECT_EQ(CommentairesOrientationCompter(), 0u);
    EXPECT_EQ(OrientationDonnees.EleveDuCommentaire(c), 0u);
}

// A teacher's file merged: Martin's head teacher brings only his comments; the file's idents come
// from the teacher's own counter, so an ident the base gives another pupil's comment is a new one.
TEST_F(CommentairesOrientation_, FichierDUnProfesseurPrincipal) {
    constexpr double P = 45900;
    CalendrierBase cal = LireCalendrier();
    cal.PremierJour = P;
    cal.DernierJour = P + 364;
    EcrireCalendrier(cal);
    CreerAutorisationsProfParDefaut();
    ASSERT_TRUE(CreerProfesseur("DUMAS", "Eve"));
    const uint32_t dumas = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    // her profile opens guidance to the offline application
    uint8_t horsLigne[kTailleBlocHorsLigne] = {1, 0, 1}, enseignant[kTailleBlocProf] = {1}, web[kTailleBlocProf] = {};
    ASSERT_TRUE(CreerAutorisationProfesseur("Orientation hors ligne", horsLigne, enseignant, web));
    const uint32_t profil = StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), dumas));
    ASSERT_TRUE(ModifierAutorisationProfesseur(profil));
    ASSERT_TRUE(CreerClasse("3A"));
    ModifierProfsPrincipauxClasse(dumas, 0);
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t classeAutre = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, P, P + 364));
    ASSERT_TRUE(CreerRelationClasseEleve(classeAutre, autre, P, P + 364));
    ASSERT_TRUE(CommentairesOrientationCreer("ecole martin", eleve)); // ident 1
    ASSERT_TRUE(CommentairesOrientationCreer("ecole petit", autre));  // ident 2
    ASSERT_TRUE(CommentairesOrientationCreer("ecole martin 2", eleve)); // ident 3
    essai::ConnexionDonnees connexion;
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(dumas));
    std::vector<std::vector<uint32_t>> correspondances;
    essai::GardeCrochet<FichierBasePourDonnees> fichier{FichierBaseDonnees};
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t base) { correspondances.push_back({uint32_t(t), lu, base}); };
    const uint32_t ie = EleveIdentParHandle(eleve), ia = EleveIdentParHandle(autre);
    ModeTransfert = true;
    Lire(Joindre({
             // the same pupil and ident: overwrites the school's
             Disque(268).U32(0, 1).Chaine(5, "prof martin").U32(264, ie),
             // ident 2 is Petit's at the school: Martin's comment of that ident is a new one
             Disque(268).U32(0, 2).Chaine(5, "prof martin bis").U32(264, ie),
             // a mark on Petit's comment's ident, for Martin: Petit's comment stays
             Disque(268).U32(0, 2).Octet(4, 1).U32(264, ie),
             // the mark on the school's comment of the same pupil deletes it
             Disque(268).U32(0, 3).Octet(4, 1).U32(264, ie),
             // Petit is not in the teacher's class
             Disque(268).U32(0, 9).Chaine(5, "prof petit").U32(264, ia),
         }),
         5);
    ModeTransfert = false;
    connexion.ConnecterProfesseurSansFenetre(0);
    EXPECT_EQ(Texte(1), "prof martin");
    EXPECT_EQ(Texte(2), "ecole petit");
    EXPECT_EQ(Texte(3), "<absent>");
    EXPECT_EQ(Texte(4), "prof martin bis");
    ASSERT_TRUE(CommentairesOrientationTrouverParIdent(4));
    EXPECT_EQ(CommentaireOrientationCourant().Eleve, eleve);
    EXPECT_EQ(CommentairesOrientationCompter(), 3u);
    EXPECT_EQ(correspondances, (std::vector<std::vector<uint32_t>>{{78, 1, 1}, {78, 2, 4}, {78, 3, 0}}));
}

} // namespace
