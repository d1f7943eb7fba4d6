// Levels, groups and reference subjects: their defaults, a case table of creations, searches,
// renamings, duplicates and deletions with the command under which each change was journalled,
// and the deletions' cascades.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EssaiServices.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

// Each test gets its own base. Its Messages list collects what the refused operations tell the
// user, and keeps growing until a test clears it.
class NiveauxGroupes : public ::testing::Test {
protected:
    essai::BaseServices base;
};

// Lists the level names in the order of index 2, which the first test shows to be the order of
// names, the empty one first. The callback returns false to go on; true would stop the walk.
std::vector<std::string> NomsNiveaux() {
    std::vector<std::string> noms;
    UniteNiveaux().Parcourir(2, [&] {
        noms.push_back(NiveauCourant().Nom.Texte());
        return false;
    });
    return noms;
}

TEST_F(NiveauxGroupes, DefautsDesNiveauxEtDuGroupeSansNom) {
    CreerNiveauxParDefaut();
    CreerGroupesParDefaut();
    EXPECT_EQ(NomsNiveaux(), (std::vector<std::string>{"", "1ERE", "2NDE", "3EME", "4EME", "5EME", "6EME", "TERMINALE"}));
    EXPECT_EQ(NiveauxCompter(), 8u) << "the empty level is counted";
    ASSERT_TRUE(NiveauxTrouverParIdent(1));
    EXPECT_EQ(NiveauCourant().Nom.Longueur, 0);
    // The walk returns true as soon as the callback does, so a false result proves that no level
    // has the flag set.
    EXPECT_FALSE(NiveauxParcourir([](void*) { return NiveauCourant().Modifiable != 0; }, nullptr)) << "no default is modifiable";
    EXPECT_FALSE(NiveauEstModifiable(3));
    // 0 is no level's number; it answers false like a standard level, without failing.
    EXPECT_FALSE(NiveauEstModifiable(0));

    std::string texte;
    // The search ignores case and makes the level current; the label calls and the
    // NiveauEstTroisieme test that follow all read that current level.
    ASSERT_TRUE(NiveauxTrouverParNom("3eme"));
    NiveauDonnerLibelle(true, texte);
    EXPECT_EQ(texte, "3EME (4)");
    NiveauDonnerLibelle(false, texte);
    EXPECT_EQ(texte, "3EME");
    EXPECT_TRUE(NiveauEstTroisieme());
    EXPECT_TRUE(NiveauxTrouverTerminale());
    EXPECT_FALSE(NiveauxTrouverParCode("terminale")) << "a code is matched exactly";
    EXPECT_TRUE(NiveauxTrouverParCode("TERMINALE"));
    EXPECT_EQ(NiveauIdentParNom("6eme"), 2u);
    EXPECT_NE(NiveauQuatrieme(), 0u);
    LibelleNiveauStandard('T', texte);
    EXPECT_EQ(texte, "TERMINALE");
    // An unknown code empties the text: "TERMINALE", left by the call before, must not survive in
    // it.
    LibelleNiveauStandard('7', texte);
    EXPECT_EQ(texte, "");
    // Positions count from 1 in name order and include the empty level, so 2 is "1ERE", not
    // "2NDE".
    LireNomNiveauALaPosition(2, texte);
    EXPECT_EQ(texte, "1ERE");
    // A second call creates nothing.
    CreerNiveauxParDefaut();
    EXPECT_EQ(NiveauxCompter(), 8u);

    ASSERT_TRUE(GroupesTrouverParIdent(1));
    EXPECT_TRUE(GroupeSansNom());
    // Two ways of counting: GroupesCompter leaves the unnamed group out, while the record counts
    // include it. Hence 0 against 1 here, then 1 against 2 once "Latin" exists.
    EXPECT_EQ(GroupesCompter(), 0u);
    EXPECT_EQ(GroupesNombreRecords(), 1u);
    ASSERT_TRUE(GroupesCreer("Latin"));
    EXPECT_EQ(GroupesCompter(), 1u);
    EXPECT_EQ(GroupesCompterEnregistrements(), 2u);
    EXPECT_EQ(CompterParcours(GroupesParcourir), 1u) << "the unnamed group is never walked";
    // Acts on the current group, "Latin", which was extracted from its creation; with it
    // withdrawn, no group is left in the extracted set.
    GroupeMettreExtrait(false);
    EXPECT_EQ(GroupesCompterExtraits(), 0u);
    // The unnamed group is made current again, because both the deletion and the renaming below
    // work on the current group.
    ASSERT_TRUE(GroupesTrouverParIdent(1));
    EXPECT_FALSE(SupprimerGroupeCourant()) << "the unnamed group stays";
    EXPECT_FALSE(GroupeRenommer("Autre"));
    EXPECT_EQ(GroupesNombreRecords(), 2u);
}

TEST_F(NiveauxGroupes, ListeDeChoixDesGroupes) {
    CreerGroupesParDefaut();
    for (const char* nom : {"Latin", "Allemand", "Grec"}) ASSERT_TRUE(GroupesCreer(nom));
    ASSERT_TRUE(GroupesTrouverParNom("Grec"));
    // A new group is extracted by default, so only "Grec" has to be taken out; the lists below
    // must then ignore it.
    GroupeMettreExtrait(false);
    // the group the screen remembers, as it keeps it
    uint32_t memorise = 0;
    std::vector<std::string> elements;
    int choisi = -1;
    // With the flag true, an entry for all the groups comes first, so the groups start at index 1.
    // They follow in name order: "Allemand" comes before "Latin" although it was created later.
    GroupesRemplirComboBox(elements, choisi, true, memorise);
    EXPECT_EQ(elements, (std::vector<std::string>{"Tous les groupes", "Allemand", "Latin"}));
    EXPECT_EQ(choisi, 0);
    std::vector<uint32_t> selection;
    GroupesInitialiserSelectionCourante(selection, memorise);
    EXPECT_EQ(selection.size(), 2u) << "every extracted group";
    // Index 2 is "Latin", after the entry for all and "Allemand". The choice fills the selection
    // and is also written to memorise.
    GroupesAppliquerChoixComboBox(2, selection, memorise);
    // The selection and the remembered value hold record numbers, not idents, so the ident found
    // by name is converted before the comparison.
    const uint32_t latin = GroupeNumeroParIdent(GroupeIdentParNom("Latin"));
    EXPECT_EQ(selection, std::vector<uint32_t>{latin});
    EXPECT_EQ(memorise, latin);
    GroupesRemplirComboBox(elements, choisi, true, memorise);
    EXPECT_EQ(choisi, 2);
    // With the flag false the choice comes back as 0 even though "Latin" is remembered. The
    // remembered value is not lost: the next selection is still "Latin" alone.
    GroupesRemplirComboBox(elements, choisi, false, memorise);
    EXPECT_EQ(choisi, 0);
    GroupesInitialiserSelectionCourante(selection, memorise);
    EXPECT_EQ(selection, std::vector<uint32_t>{latin});
    // Choosing entry 0 goes back to every extracted group, here "Allemand" and "Latin".
    GroupesAppliquerChoixComboBox(0, selection, memorise);
    EXPECT_EQ(selection.size(), 2u);
    // A remembered group no longer extracted is forgotten by the lists.
    ASSERT_TRUE(GroupesTrouverParNom("Latin"));
    GroupeMettreExtrait(false);
    GroupesRemplirComboBox(elements, choisi, true, memorise);
    EXPECT_EQ(choisi, 0);
    GroupesInitialiserSelectionCourante(selection, memorise);
    // Only "Allemand" is still extracted.
    EXPECT_EQ(selection.size(), 1u);
}

// One row of the case table: an action, the result it must return, and the traces it must leave in
// the journal and in the messages.
struct CasNiveaux {
    const char* Quoi;
    std::function<bool()> Action;
    bool Attendu;
    uint32_t Commande; // journalled under it; 0: nothing journalled
    // A fragment of the one message expected. Null demands that no message at all be shown, even
    // when the action fails, as with the text of an absent level.
    const char* Message = nullptr;
};

TEST_F(NiveauxGroupes, CasDeCreationRechercheRenommageDoublonSuppression) {
    CreerNiveauxParDefaut();
    CreerGroupesParDefaut();
    // The rows form one story and cannot be reordered: each works on the base, and often on the
    // current record, left by those before it. "niveau renomme sur un autre" renames the level
    // just called "BTS". The cuts also matter: "Seconde pro" is stored as "Seconde pr", and the
    // longer name searched is cut to the same 10 characters, so it is found. "Anglais renforcé A"
    // loses its last two characters to fit 16, and is then found in capitals, accented letter
    // included.
    const CasNiveaux cas[] = {
        // Levels: "3eme" is "3EME"; the name is cut to 10 characters.
        {"niveau cree", [] { return NiveauxCreer("Seconde pro", true); }, true, CM_CREER_NIVEAU},
        {"niveau trouve coupe a 10", [] { return NiveauxTrouverParNom("SECONDE PROFESSIONNELLE"); }, true, 0},
        {"niveau doublon sans casse", [] { return NiveauxCreer("3eme", true); }, false, 0, "Un niveau de ce nom existe"},
        {"niveau nom vide", [] { return NiveauxCreer("", true); }, false, 0, "ne peut pas \xEAtre vide"},
        {"niveau renomme", [] { return NiveauxTrouverParNom("seconde pr") && NiveauRenommer("BTS"); }, true,
         CM_MODIFIER_LIBELLE_NIVEAU},
        {"niveau renomme sur un autre", [] { return NiveauRenommer("6EME"); }, false, 0, "existe"},
        {"niveau standard non renommable", [] { return NiveauxTrouverParNom("6EME") && NiveauRenommer("SIXIEME"); },
         false, 0, "ne peut pas \xEAtre modifi\xE9"},
        {"niveau standard non supprimable", [] { return NiveauxTrouverParNom("6EME") && NiveauSupprimer(); }, false, 0,
         "ne peut pas \xEAtre supprim\xE9"},
        {"texte informatif", [] { return NiveauModifierTexteInformatif(2, "Coll\xE8ge"); }, true,
         CM_MODIFIER_TEXTEINFORMATIF_NIVEAU},
        {"texte publie", [] { return NiveauModifierAvecTexteInformatif(2, true); }, true,
         CM_MODIFIER_PUBLIER_TEXTEINFORMATIF_NIVEAU},
        {"texte d'un niveau absent", [] { return NiveauModifierTexteInformatif(99, "x"); }, false, 0},
        {"niveau supprime", [] { return NiveauxTrouverParNom("bts") && NiveauSupprimer(); }, true, CM_SUPPRIMER_NIVEAU},
        {"niveau supprime introuvable", [] { return NiveauxTrouverParNom("BTS"); }, false, 0},
        // Groups, cut to 16.
        {"groupe cree", [] { return GroupesCreer("Anglais renforc\xE9 A"); }, true, CM_CREER_GROUPE},
        {"groupe trouve", [] { return GroupesTrouverParNom("ANGLAIS RENFORC\xC9"); }, true, 0},
        {"groupe doublon", [] { return GroupesCreer("anglais renforc\xE9"); }, false, 0, "Un groupe de ce nom existe"},
        {"groupe nom vide", [] { return GroupesCreer(""); }, false, 0, "vide"},
        {"groupe renomme", [] { return GroupeRenommer("Latin"); }, true, CM_MODIFIER_NOM_GROUPE},
        {"groupe notation", [] { return ModifierNotationGroupe(2); }, true, CM_MODIFIER_GENRE_NOTATION_GROUPE},
        {"groupe notation inchangee", [] { return ModifierNotationGroupe(2); }, false, 0},
        {"groupe notation hors bornes", [] { return ModifierNotationGroupe(5); }, false, 0},
        {"groupe supprime", [] { return GroupesTrouverParNom("latin") && SupprimerGroupeCourant(); }, true,
         CM_SUPPRIMER_GROUPE},
        {"groupe supprime introuvable", [] { return GroupeIdentParNom("Latin") != 0; }, false, 0},
        // Reference subjects, cut to 30.
        {"meta-matiere creee", [] { return MetaMatieresCreer("LV1", "Langue vivante 1", 1); }, true, CM_CREER_METAMATIERE},
        {"meta-matiere doublon", [] { return MetaMatieresCreer("lv1", "", 1); }, false, 0, "existe"},
        {"meta-matiere nom vide", [] { return MetaMatieresCreer("", "x", 1); }, false, 0, "vide"},
        {"meta-matiere renommee", [] { return MetaMatieresTrouverParNom("LV1") && MetaMatieresModifierLibelle("LVA"); },
         true, CM_MODIFIER_LIBELLE_METAMATIERE},
        {"meta-matiere couleur", [] { return MetaMatieresModifierCouleur(0x00FF0000); }, true,
         CM_MODIFIER_COULEUR_METAMATIERE},
        {"meta-matiere supprimee", [] { return MetaMatieresTrouverParNom("lva") && MetaMatieresSupprimer(); }, true,
         CM_SUPPRIMER_METAMATIERE},
    };
    for (const CasNiveaux& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // Emptied for each row, so that the count of one message below belongs to this action
        // alone.
        base.Messages.clear();
        // Must exist before the action runs, and is made anew for each row, so that Seul answers
        // for this action only.
        essai::JournalCommandes journal;
        EXPECT_EQ(c.Action(), c.Attendu);
        // For a command of 0 the comparison demands an empty journal: searches and refusals must
        // leave no trace, just as a change must appear under its own command.
        EXPECT_EQ(journal.Seul(), essai::Nom(c.Commande));
        if (c.Message) {
            ASSERT_EQ(base.Messages.size(), 1u);
            EXPECT_NE(base.Messages[0].find(c.Message), std::string::npos) << base.Messages[0];
        } else {
            EXPECT_TRUE(base.Messages.empty());
        }
        // Whatever the outcome, every command put on the stack has been taken off; one left behind
        // by a refusal would still be there for the next row.
        EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    }
    // The table deletes all it creates, so the base is back to its defaults: eight levels, the
    // unnamed group alone and no reference subject. A record made by a refused creation would show
    // here.
    EXPECT_EQ(NiveauxCompter(), 8u);
    EXPECT_EQ(GroupesNombreRecords(), 1u);
    EXPECT_EQ(MetaMatieresCompter(), 0u);
}

TEST_F(NiveauxGroupes, MetaMatieresDefautsOrdresEtLiensDeNiveau) {
    CreerNiveauxParDefaut();
    // The last argument says whether the subject is modifiable; "LV2", created below with 0,
    // relies on this to resist the purge and the deletion.
    ASSERT_TRUE(MetaMatieresCreer("OPTION", "OPTION FACULTATIVE", 1));
    EXPECT_EQ(MetaMatiereCourante().Couleur, kCouleurJaune);
    // -1 means no display order: such a subject is left out of the walk by order until it is given
    // one.
    EXPECT_EQ(MetaMatiereCourante().Ordre, -1);
    EXPECT_EQ(MetaMatiereCourante().AfficheeHistorique, 1);
    std::string texte;
    // The long form puts the label first and the name after it; the short form is the label alone.
    MetaMatiereDonnerLibelle(true, texte);
    EXPECT_EQ(texte, "OPTION FACULTATIVE OPTION");
    MetaMatiereDonnerLibelle(false, texte);
    EXPECT_EQ(texte, "OPTION FACULTATIVE");
    ASSERT_TRUE(MetaMatieresCreer("MATHS", "Math\xE9matiques", 1));
    ASSERT_TRUE(MetaMatieresCreer("LV2", "Langue vivante 2", 0));
    // "LV2" is the last one created and so the current record; numbers follow creation, which
    // gives 1 for "OPTION", 2 for "MATHS" and 3 for "LV2".
    const uint32_t maths = StockageNumeroRecordCourant(UniteMetaMatieres().Table()) - 1, lv2 = maths + 1, option = 1;

    // Display orders 5, 9 and none renumber to 1, 2 and none.
    ASSERT_TRUE(MetaMatieresTrouverParNom("MATHS"));
    // "MATHS" is given the larger order although it is set first, so a renumbering that followed
    // the calls instead of the values would be caught.
    MetaMatiereModifierOrdre(9);
    ASSERT_TRUE(MetaMatieresTrouverParNom("OPTION"));
    MetaMatiereModifierOrdre(5);
    MetaMatieresNormaliserOrdre();
    std::vector<std::string> ordre;
    // The bounds 0 to 100 leave out "LV2", whose order is still -1. The callback receives the list
    // as an untyped pointer and must cast it back to the very type passed below.
    MetaMatieresParcourirParOrdre(
        [](void* d) {
            static_cast<std::vector<std::string>*>(d)->push_back(MetaMatiereCourante().Nom.Texte() + "=" +
                                                                 std::to_string(MetaMatiereCourante().Ordre));
            return false;
        },
        &ordre, 0, 100);
    EXPECT_EQ(ordre, (std::vector<std::string>{"OPTION=1", "MATHS=2"}));

    // Level links: a duplicate pair refused, renumbering gives 1, 2, 3.
    ASSERT_TRUE(NiveauxTrouverParNom("3EME"));
    const uint32_t troisieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
    // The links take the orders 1, 2 and 3 as they are created: "MATHS", "LV2", then "OPTION".
    for (uint32_t m : {maths, lv2, option}) ASSERT_TRUE(CreerRelationNiveauMetaMatiere(troisieme, m));
    EXPECT_FALSE(RelationNiveauMetaMatiereCreer(troisieme, lv2));
    EXPECT_FALSE(CreerRelationNiveauMetaMatiere(troisieme, 77)) << "no such reference subject";
    // Still 3: neither the duplicate pair nor the absent subject has left a link.
    EXPECT_EQ(NiveauCompterMetaMatieresAffichees(troisieme), 3u);
    ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(troisieme, maths));
    // Applies to the link just found. 40 sends "MATHS" from first to last, so that the renumbering
    // has something to change for every link.
    RelationNiveauMetaMatiereModifierOrdre(40);
    ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(troisieme, lv2));
    // Hiding a link leaves its order alone; it still takes a number when the level is renumbered.
    RelationNiveauMetaMatiereModifierAffichage(false);
    int suivis = 0;
    // Subscribed after the order was set to 40, so that the counter sees only the renumbering: 2
    // to 1, 3 to 2 and 40 to 3, that is three notices.
    EvenementsDe(".RNM").AbonnerModification("essai", ChampModifie::OrdreNiveauMetaMatiere,
                                             [&](uint32_t, const Modification&) { ++suivis; });
    NiveauRenumeroterMetaMatieres(troisieme);
    std::vector<std::string> liens;
    // The walk below takes no level and follows the current one, so "3EME" is made current first.
    // For each link it makes both the subject and the link current, which the callback reads
    // together.
    ASSERT_TRUE(NiveauxTrouverParNom("3EME"));
    NiveauParcourirMetaMatieres(
        [](void* d) {
            static_cast<std::vector<std::string>*>(d)->push_back(
                MetaMatiereCourante().Nom.Texte() + "=" + std::to_string(RelationNiveauMetaMatiereCourante().Ordre) +
                (RelationNiveauMetaMatiereCourante().Affichee ? "" : " cach\xE9"));
            return false;
        },
        &liens);
    // Orders LV2 2, OPTION 3, MATHS 40 renumbered 1, 2, 3; the shown ones walked first.
    EXPECT_EQ(liens, (std::vector<std::string>{"OPTION=2", "MATHS=3", "LV2=1 cach\xE9"}));
    EXPECT_EQ(suivis, 3);

    // Purge: the unmodifiable LV2 and the linked ones stay; once unlinked, the modifiable ones go.
    ASSERT_TRUE(MetaMatieresCreer("LIBRE", "", 1));
    MetaMatieresPurgerNonUtilisees();
    // "OPTION", "MATHS" and "LV2" remain; "LIBRE" was modifiable and had no link, so it alone
    // goes.
    EXPECT_EQ(MetaMatieresCompter(), 3u);
    EXPECT_FALSE(MetaMatieresTrouverParNom("LIBRE"));
    // Deleting the level takes its links.
    ASSERT_TRUE(NiveauxCreer("CAP", true));
    ASSERT_TRUE(CreerRelationNiveauMetaMatiere(StockageNumeroRecordCourant(UniteNiveaux().Table()), maths));
    // Three links of "3EME" and one of "CAP". Deleting "CAP" brings the count back to 3, so the
    // link between "MATHS" and "3EME" survives although the subject is shared.
    EXPECT_EQ(RelationsNiveauMetaMatiereCompter(), 4u);
    ASSERT_TRUE(NiveauxTrouverParNom("CAP"));
    ASSERT_TRUE(NiveauSupprimer());
    EXPECT_EQ(RelationsNiveauMetaMatiereCompter(), 3u);
    // A selection: the protected ones stay in the set, the others go after the question.
    std::vector<std::string> questions;
    essai::GardeCrochet<ControlesPourDonnees> question(ControlesDonnees);
    // Stands in for the user: it keeps each question and answers yes, without which the deletion
    // below would not go ahead.
    ControlesDonnees.DemanderConfirmation = [&](const std::string& q) {
        questions.push_back(q);
        return true;
    };
    // The links go first, because a linked subject is protected. After this only "LV2" still is,
    // being unmodifiable.
    SupprimerRelationsNiveauMetaMatiereDuNiveau(troisieme);
    std::vector<uint32_t> selection{maths, lv2, option};
    // True although one subject stays: it is enough that some were deleted. The set then holds
    // only what could not be.
    EXPECT_TRUE(MetaMatieresSupprimerSelection(selection));
    EXPECT_EQ(selection, std::vector<uint32_t>{lv2});
    ASSERT_EQ(questions.size(), 1u);
    // The question opens with "1 ", which matches the one protected subject, not the two that go.
    EXPECT_EQ(questions[0].rfind("1 ", 0), 0u) << questions[0];
    EXPECT_EQ(MetaMatieresCompter(), 1u);
}

TEST_F(NiveauxGroupes, CascadesDesSuppressions) {
    CreerNiveauxParDefaut();
    CreerGroupesParDefaut();
    ASSERT_TRUE(NiveauxCreer("CAP", true));
    ASSERT_TRUE(NiveauxCreer("BTS", true));
    const uint32_t cap = 9, bts = 10; // after the eight defaults

    // A predicate that refuses leaves the base unchanged: no bracket opened, nothing journalled.
    std::vector<uint32_t> vus;
    // A value in the optional refuses the deletion, even when its text is empty; only nullopt lets
    // it go on. The veto concerns "CAP" alone.
    EvenementsDe(".NIV").AbonnerVeto("essai", [&](uint32_t n) { return n == cap ? std::optional<std::string>("") : std::nullopt; });
    // Runs before the record goes, so a subscriber can still read the level. The numbers gathered
    // in vus show which deletions really went through.
    EvenementsDe(".NIV").AbonnerAvantSuppression("essai", [&](uint32_t n) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), n)) << "the level is still there";
        vus.push_back(n);
    });
    {
        // The block limits this journal to the refused attempt; the deletion of the selection gets
        // one of its own.
        essai::Journal journal;
        ASSERT_TRUE(NiveauxTrouverParNom("CAP"));
        EXPECT_FALSE(NiveauSupprimer());
        EXPECT_EQ(journal.Texte(), "");
        // The veto is asked before the hook runs: a refused deletion must not let subscribers
        // clean up for a level that stays.
        EXPECT_TRUE(vus.empty());
        EXPECT_EQ(NiveauxCompter(), 10u);
        ASSERT_TRUE(NiveauxTrouverParNom("CAP"));
        EXPECT_TRUE(NiveauNonSupprimable());
    }
    // A selection deletes what can be; the refused level stays in the set; each hook runs once per
    // deleted level, inside the one bracket.
    std::vector<uint32_t> selection{cap, bts, 2};
    {
        essai::Journal journal;
        essai::Journal::Observee = &UniteNiveaux();
        EXPECT_TRUE(NiveauxSupprimerSelection(selection));
        EXPECT_EQ(journal.Texte(), "V1 V2 S2/0:n10 M D2 D1 |");
    }
    EXPECT_EQ(vus, std::vector<uint32_t>{bts});
    EXPECT_EQ(selection, (std::vector<uint32_t>{cap, 2}));
    // What is left cannot be deleted, so the second call removes nothing and returns false.
    EXPECT_FALSE(NiveauxSupprimerSelection(selection));
    // The list has not been cleared since the test began, so this counts the messages of all three
    // attempts so far.
    ASSERT_EQ(base.Messages.size(), 2u);
    EXPECT_EQ(base.Messages.back(), TraduireCle("TvlNiveauPasSupprimesCarUtilises"));
    // A level its classes hold: the selection keeps it, deleted alone it leaves its classes without one.
    ASSERT_TRUE(NiveauxCreer("BEP", true));
    // Read from the storage instead of being written as a constant like the two above, since "BTS"
    // has been deleted in the meantime and the next number is not to be assumed.
    const uint32_t bep = StockageNumeroRecordCourant(UniteNiveaux().Table());
    essai::CreerClassesEssai({"1BEP", "2BEP"});
    for (uint32_t classe : {1u, 2u}) {
        // ModifierNiveauClasse works on the current class, so each class is made current before
        // its level is set.
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(bep));
    }
    std::vector<uint32_t> tenu{bep};
    EXPECT_FALSE(NiveauxSupprimerSelection(tenu));
    EXPECT_EQ(tenu, std::vector<uint32_t>{bep});
    std::string classes;
    NiveauListerClasses(bep, classes);
    EXPECT_EQ(classes, "1BEP, 2BEP");
    // The level is made current again before NiveauSupprimer, which takes no number and would
    // otherwise act on whatever the calls above left current.
    ASSERT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), bep));
    EXPECT_TRUE(NiveauSupprimer());
    // "BEP" appears once, for its real deletion; the selection that kept it did not run the hook.
    EXPECT_EQ(vus, (std::vector<uint32_t>{bts, bep}));
    EXPECT_EQ(LireNiveauClasse(1), 0u);
    EXPECT_EQ(LireNiveauClasse(2), 0u);

    // A group goes with its memberships and its services; its hook runs once, before them.
    essai::CreerVoisinsServices(0, 4, 0, 2);
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupesCreer("Grec"));
    const uint32_t grec = StockageNumeroRecordCourant(UniteGroupes().Table());
    // Pupil 2 is in both groups, so a cascade that removed memberships by pupil instead of by
    // group would also take the one in "Grec".
    ASSERT_TRUE(GroupeAjouterEleve(1, latin, 100, 200));
    ASSERT_TRUE(GroupeAjouterEleve(2, latin, 100, 200));
    ASSERT_TRUE(GroupeAjouterEleve(2, grec, 100, 200));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = 4;
    s.Groupe = latin;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    // The same record is used again with only its group changed: one service for each group, of
    // which one must remain after the deletion.
    s.Groupe = grec;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    int appels = 0;
    EvenementsDe(".GRO").AbonnerAvantSuppression("essai", [&](uint32_t n) {
        ++appels;
        EXPECT_EQ(n, latin);
        // All three memberships, "Grec" included, are still there when the hook runs, so a
        // subscriber can still consult those of the group about to go.
        EXPECT_EQ(RelationsGroupeEleveCompter(), 3u) << "before the memberships go";
    });
    // "Grec" was created last, so "Latin" has to be made current again or the wrong group would be
    // deleted.
    ASSERT_TRUE(GroupesTrouverParNom("LATIN"));
    ASSERT_TRUE(SupprimerGroupeCourant());
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(RelationsGroupeEleveCompter(), 1u);
    EXPECT_EQ(ServicesCompter(), 1u);
    // A group a later subsystem refuses to lose stays, whole.
    EvenementsDe(".GRO").AbonnerVeto("essai", [](uint32_t) { return std::optional<std::string>(""); });
    ASSERT_TRUE(GroupesTrouverParNom("Grec"));
    EXPECT_FALSE(SupprimerGroupeCourant());
    // The unnamed group and "Grec"; its membership is intact too, so the refusal came before the
    // cascade began.
    EXPECT_EQ(GroupesNombreRecords(), 2u);
    EXPECT_EQ(RelationsGroupeEleveCompter(), 1u);
}

} // namespace
