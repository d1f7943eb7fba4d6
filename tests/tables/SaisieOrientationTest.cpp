// The guidance entries of several pupils changed together: what the pupils share, the three
// preconditions, the renumbering of the family wishes, the council entries that a favourable answer
// brings, the report to the second step with comments of its own, the appeal, and every change of a
// set of pupils inside one update bracket.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/EssaiOrientation.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlEleves.h"

using namespace tvl;

namespace {

// Adds two orientations, a speciality and two zones to the base and keeps their record numbers for
// the tests. The helpers build the pupils' entries one by one; the tests then call the functions
// that act on several pupils and read the result back from the tables. Kinds are plain numbers in
// the calls: 1 is the first step of the family wishes, 2 the second step, 3 the council's entry, 5
// the definitive decisions.
class SaisieOrientation : public essai::BaseOrientation {
protected:
    void SetUp() override {
        BaseOrientation::SetUp();
        ASSERT_TRUE(OrientationsCreer("2GT", 2));
        o1 = Courant(UniteOrientations());
        ASSERT_TRUE(OrientationsCreer("CAP", 1));
        o2 = Courant(UniteOrientations());
        ASSERT_TRUE(SpecialitesCreer("Vente", o1));
        s1 = Courant(UniteSpecialites());
        ASSERT_TRUE(ZonesCreer("Secteur"));
        z1 = Courant(UniteZones());
        ASSERT_TRUE(ZonesCreer("Hors secteur"));
        z2 = Courant(UniteZones());
    }
    // A creation leaves the table on the new record, so this must be called before anything else
    // moves the table.
    static uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    // Checks with EXPECT and not ASSERT, because an ASSERT returns without a value and cannot
    // stand in a function that gives one back.
    static uint32_t NouvelEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return Courant(UniteEleves());
    }
    // Makes the comment first, since the entry needs its record number, then creates a bare entry
    // and changes a copy of it, which keeps the fields not named here. An orientation of 0 means
    // none is chosen. A failing ASSERT leaves this helper only; the calling test goes on.
    static void Entree(uint32_t eleve, uint8_t genre, uint32_t voeu, uint32_t orientation, uint8_t avis = 0,
                       const std::string& commentaire = {}) {
        uint32_t c = 0;
        if (!commentaire.empty()) {
            ASSERT_TRUE(CommentairesOrientationCreer(commentaire, eleve));
            c = Courant(UniteCommentairesOrientation());
        }
        ASSERT_TRUE(CreerOrientationEleve(eleve, genre, voeu, 2));
        OrientationEleve r = OrientationEleveCourante();
        r.Orientation = orientation;
        r.Avis = avis;
        r.Commentaire = c;
        ASSERT_TRUE(ModifierOrientationEleve(r));
    }
    // Gives nullptr when the pupil has no such entry, which the tests use to tell a missing entry
    // from an empty one.
    static const EntreeOrientationLue* Lue(const ImageOrientationEleve& i, uint8_t genre, uint32_t voeu) {
        return i.Entree(genre, voeu);
    }
    // The orientations of wishes 1 to 4 of a kind, 0 for a missing one; a comment's text after '/'.
    static std::vector<std::string> Voeux(uint32_t eleve, uint8_t genre) {
        // The image is read again at each call, so the text shows what the tables hold after the
        // last change.
        const ImageOrientationEleve i = LireImageOrientationEleve(eleve);
        std::vector<std::string> v;
        for (uint32_t w = 1; w <= 4; ++w) {
            const EntreeOrientationLue* e = i.Entree(genre, w);
            // A missing wish gives "-", while "0a0" is an entry that exists without an orientation
            // or an answer. Orientation 2 answered kAvisDefavorable with the comment "quatre"
            // gives "2a3/quatre".
            v.push_back(!e ? "-"
                           : std::to_string(e->Entree.Orientation) + "a" + std::to_string(e->Entree.Avis) +
                                 (e->Commentaire.empty() ? "" : "/" + e->Commentaire));
        }
        return v;
    }
    uint32_t o1 = 0, o2 = 0, s1 = 0, z1 = 0, z2 = 0;
};

// The brackets a call opens from none: another station sees its changes at the outermost close.
class CompteurCrochets {
public:
    CompteurCrochets() {
        // The hook holds this, so the counter must live as long as the hook is in place. Only a
        // lock taken at depth 0 counts: lock, lock, unlock, unlock gives 1, and two pairs one
        // after the other give 2. Returning true grants the lock.
        ReseauTables.Verrouiller = [this](bool, uint8_t) {
            if (profondeur_++ == 0)
                ++ouverts_;
            return true;
        };
        ReseauTables.Deverrouiller = [this](bool) { --profondeur_; };
    }
    int Ouverts() const { return ouverts_; }

private:
    // As a member with an initialiser it is built before the constructor's body runs, so it meets
    // ReseauTables before the counting hooks are put in.
    essai::GardeCrochet<OperationsReseauTables> garde_{ReseauTables};
    int profondeur_ = 0, ouverts_ = 0;
};

// Each question is asked for A and B together, then for A alone. B has no wish 2, which makes the
// "same for all" answers false for the pair, while one pupil lacking the wish is enough for
// VoeuManquant to be true. The comments "Bien" and "bien" are not the same.
TEST_F(SaisieOrientation, CeQuePartagentLesElevesChoisis) {
    const uint32_t a = NouvelEleve("A"), b = NouvelEleve("B");
    Entree(a, 1, 1, o1, kAvisFavorable, "Bien");
    Entree(b, 1, 1, o1, kAvisFavorable, "bien");
    Entree(a, 1, 2, o2);
    const std::vector<ImageOrientationEleve> deux = LireImagesOrientation({a, b});
    const std::vector<ImageOrientationEleve> seul = LireImagesOrientation({a});
    struct Cas {
        const char* nom;
        bool deux, seul;
    } cas[] = {
        {"orientation du voeu 1", MemeOrientationPourTous(deux, 1, 1), MemeOrientationPourTous(seul, 1, 1)},
        {"orientation du voeu 2 (manquant chez B)", MemeOrientationPourTous(deux, 1, 2),
         MemeOrientationPourTous(seul, 1, 2)},
        {"voeu 2 manquant", VoeuManquant(deux, 1, 2), VoeuManquant(seul, 1, 2)},
        {"commentaire : la casse compte", MemeCommentairePourTous(deux, 1, 1),
         MemeCommentairePourTous(seul, 1, 1)},
        {"réponse", MemeReponsePourTous(deux, 1, 1), MemeReponsePourTous(seul, 1, 1)},
        {"spécialité manquante", SpecialiteManquante(deux, 1, 1), SpecialiteManquante(seul, 1, 1)},
        {"cycle du voeu 2", MemeTypeOrientationPourTous(deux, 1, 2), MemeTypeOrientationPourTous(seul, 1, 2)},
    };
    // Row i answers cas[i], for the two pupils and then for A alone, so a case added above needs
    // its row here at the same place.
    const bool attendu[][2] = {{true, true}, {false, true}, {true, false}, {false, true},
                               {true, true}, {true, true},  {false, true}};
    for (size_t i = 0; i < std::size(cas); ++i) {
        EXPECT_EQ(cas[i].deux, attendu[i][0]) << cas[i].nom << " (deux élèves)";
        EXPECT_EQ(cas[i].seul, attendu[i][1]) << cas[i].nom << " (un élève)";
    }
}

TEST_F(SaisieOrientation, PreconditionsDesRangees) {
    const uint32_t a = NouvelEleve("A"), b = NouvelEleve("B");
    Entree(a, 1, 1, o1);
    Entree(a, 1, 2, o1, kAvisDefavorable);
    Entree(b, 1, 1, o2);
    struct Cas {
        std::vector<uint32_t> eleves;
        uint32_t voeu;
        // p1: the row can be filled, that is, no pupil would be left with a gap before this wish.
        // p2: each pupil has the entry. p3: the entry is not answered yet, and a missing entry
        // counts as not answered.
        bool p1, p2, p3;
    } cas[] = {
        {{a}, 1, true, true, true},
        {{a}, 2, true, true, false},  // answered: P3 refuses
        {{a}, 3, true, false, true},  // the row right after the last wish
        {{a}, 4, false, false, true}, // beyond the next free wish
        {{a, b}, 1, true, true, true},
        {{a, b}, 2, true, false, false}, // every pupil has wish 1, B lacks wish 2
        {{a, b}, 3, false, false, true}, // B lacks wish 2
        {{b, a}, 2, true, false, true},  // P3 looks at the first pupil's entry
    };
    for (const Cas& c : cas) {
        const std::vector<ImageOrientationEleve> i = LireImagesOrientation(c.eleves);
        EXPECT_EQ(RangeeDisponible(i, 1, c.voeu), c.p1) << c.eleves.size() << " élève(s), voeu " << c.voeu;
        EXPECT_EQ(TousOntLEntree(i, 1, c.voeu), c.p2) << c.eleves.size() << " élève(s), voeu " << c.voeu;
        EXPECT_EQ(EntreeNonRepondue(i, 1, c.voeu), c.p3) << c.eleves.size() << " élève(s), voeu " << c.voeu;
    }
}

// Wishes 3 and 4 move up to 2 and 3, each with its own answer and comment, and rank 4 becomes
// free. The value returned is the number of pupils changed, not the number of wishes moved.
TEST_F(SaisieOrientation, SupprimerLeVoeu2RemonteLesSuivantsAvecCommentairesEtReponses) {
    const uint32_t a = NouvelEleve("A");
    Entree(a, 1, 1, o1);
    Entree(a, 1, 2, o2, 0, "deux");
    Entree(a, 1, 3, o1, kAvisReserve, "trois");
    Entree(a, 1, 4, o2, kAvisDefavorable, "quatre");
    EXPECT_EQ(SupprimerEtapes({a}, 1, 2), 1u);
    const std::string s1s = std::to_string(o1), s2s = std::to_string(o2);
    EXPECT_EQ(Voeux(a, 1), (std::vector<std::string>{s1s + "a0", s1s + "a2/trois", s2s + "a3/quatre", "-"}));
    // the deleted wish's comment went with it, the others' stayed
    EXPECT_EQ(StockageNombreRecords(UniteCommentairesOrientation().Table()), 2u);
}

TEST_F(SaisieOrientation, LeConseilSuitLePremierVoeuFavorableApresRenumerotation) {
    const uint32_t seulFavorable = NouvelEleve("A"), avecVoeu3 = NouvelEleve("B");
    Entree(seulFavorable, 1, 1, o1, kAvisFavorable);
    Entree(avecVoeu3, 1, 1, o2, kAvisDefavorable);
    Entree(avecVoeu3, 1, 2, o2);
    Entree(avecVoeu3, 1, 3, o1, kAvisTresFavorable);
    // The pupil's one favourable wish goes, so there is nothing from which a council entry could
    // be made.
    SupprimerEtapes({seulFavorable}, 1, 1);
    EXPECT_EQ(Lue(LireImageOrientationEleve(seulFavorable), 3, 1), nullptr);
    // Once wish 1 is gone, the ranks hold o2 without an answer and o1 with kAvisTresFavorable. The
    // council entry takes its orientation from the second of these, yet it is entered under rank
    // 1, whatever the rank of the wish.
    SupprimerEtapes({avecVoeu3}, 1, 1);
    const ImageOrientationEleve b = LireImageOrientationEleve(avecVoeu3);
    ASSERT_NE(Lue(b, 3, 1), nullptr);
    EXPECT_EQ(Lue(b, 3, 1)->Entree.Orientation, o1);
    EXPECT_EQ(Lue(b, 1, 2)->Entree.Orientation, o1); // the favourable wish, now rank 2
}

// Each pupil's own wish decides whether his council entry is made: a favourable answer seen for the
// pupil before must not give the next one an opinion from another of his wishes.
TEST_F(SaisieOrientation, ReponseFavorableCreeLAvisDeChaqueEleveSelonSonPropreVoeu) {
    const uint32_t a = NouvelEleve("A"), b = NouvelEleve("B"), c = NouvelEleve("C");
    Entree(a, 1, 1, o2);
    Entree(a, 1, 2, o1);
    Entree(b, 1, 1, o2, kAvisFavorable); // B's wish 1 is favourable, his wish 2 has no orientation
    Entree(b, 1, 2, 0);
    Entree(c, 1, 1, o1);
    Entree(c, 1, 2, o2);
    Entree(c, 3, 1, o1); // C already has an opinion
    // A gets a council entry from his wish 2. B gets the answer but no council entry, since his
    // wish 2 has no orientation to pass on. C keeps the entry he has, with o1, although the wish
    // just answered holds o2. All three are counted, because the answer changed for each.
    EXPECT_EQ(ModifierReponseEtapes({a, b, c}, 1, 2, kAvisFavorable), 3u);
    const ImageOrientationEleve ia = LireImageOrientationEleve(a), ib = LireImageOrientationEleve(b),
                                ic = LireImageOrientationEleve(c);
    ASSERT_NE(Lue(ia, 3, 1), nullptr);
    EXPECT_EQ(Lue(ia, 3, 1)->Entree.Orientation, o1);
    EXPECT_EQ(Lue(ib, 3, 1), nullptr);
    EXPECT_EQ(Lue(ic, 3, 1)->Entree.Orientation, o1);
    for (const ImageOrientationEleve* i : {&ia, &ib, &ic})
        EXPECT_EQ(Lue(*i, 1, 2)->Entree.Avis, kAvisFavorable);
}

// The report copies the wishes of kind 1 onto kind 2, rank by rank. The answer is not carried
// over: wish 1 arrives as "a0" although its source is favourable, and the old unfavourable answer
// goes. The comment "ancien" is replaced by the source's text, and wish 3, with no source, is left
// alone.
TEST_F(SaisieOrientation, LeReportDonneAuVoeuCopieUnCommentaireASoi) {
    const uint32_t a = NouvelEleve("A");
    Entree(a, 1, 1, o1, kAvisFavorable, "premier");
    Entree(a, 1, 2, o2);
    Entree(a, 2, 1, o2, kAvisDefavorable, "ancien");
    Entree(a, 2, 3, o2, 0, "sans source");
    EXPECT_EQ(ReporterDemandesEleves({a}), 1u);
    const std::string s1s = std::to_string(o1), s2s = std::to_string(o2);
    EXPECT_EQ(Voeux(a, 2),
              (std::vector<std::string>{s1s + "a0/premier", s2s + "a0", s2s + "a0/sans source", "-"}));
    const ImageOrientationEleve i = LireImageOrientationEleve(a);
    // Same text, but two comment records. With one shared record, deleting the first-step wish
    // would take the text away from the second step too.
    EXPECT_NE(Lue(i, 1, 1)->Entree.Commentaire, Lue(i, 2, 1)->Entree.Commentaire);
    // deleting the first-step wish leaves the second step's comment
    SupprimerEtapes({a}, 1, 1);
    EXPECT_EQ(Voeux(a, 2)[0], s1s + "a0/premier");
}

TEST_F(SaisieOrientation, DecocherLAppelSupprimeLesDecisionsDefinitives) {
    const uint32_t a = NouvelEleve("A"), b = NouvelEleve("B");
    Entree(a, 5, 1, o1, 0, "appel");
    // One pupil with a definitive decision is enough, wherever he stands in the selection.
    EXPECT_TRUE(AppelSupprimeraitDecisions({b, a}));
    EXPECT_FALSE(AppelSupprimeraitDecisions({b}));
    // Setting the appeal deletes nothing. Clearing it removes the entries of kind 5 together with
    // their comments, hence no comment left at the end. B counts as changed both times although he
    // has no decision, since his appeal mark changes.
    EXPECT_EQ(DefinirAppelEleves({a, b}, true), 2u);
    EXPECT_EQ(LireImageOrientationEleve(b).Appel, 1);
    EXPECT_NE(Lue(LireImageOrientationEleve(a), 5, 1), nullptr);
    EXPECT_EQ(DefinirAppelEleves({a, b}, false), 2u);
    EXPECT_EQ(Lue(LireImageOrientationEleve(a), 5, 1), nullptr);
    EXPECT_EQ(LireImageOrientationEleve(a).Appel, 0);
    EXPECT_EQ(StockageNombreRecords(UniteCommentairesOrientation().Table()), 0u);
}

TEST_F(SaisieOrientation, AucuneOrientationGardeLEntreeCommenteeEtDemandePourLesAutres) {
    const uint32_t commente = NouvelEleve("A"), refuse = NouvelEleve("B"), accepte = NouvelEleve("C");
    for (uint32_t e : {commente, refuse, accepte}) {
        Entree(e, 1, 1, o1);
        Entree(e, 1, 2, o2);
    }
    ASSERT_EQ(ModifierCommentaireEtapes({commente}, 1, 1, "note"), 1u);
    std::vector<uint32_t> demandes;
    // Choosing orientation 0 would remove the entry. One with a comment is kept with orientation 0
    // and no question is asked; for the others the callback decides, pupil by pupil in the order
    // of the selection. On false nothing changes; on true the entry goes and wish 2 takes its
    // place.
    ModifierOrientationEtapes({commente, refuse, accepte}, 1, 1, 0, [&](uint32_t e) {
        demandes.push_back(e);
        return e == accepte;
    });
    EXPECT_EQ(demandes, (std::vector<uint32_t>{refuse, accepte}));
    EXPECT_EQ(Voeux(commente, 1)[0], "0a0/note");
    EXPECT_EQ(Voeux(refuse, 1)[0], std::to_string(o1) + "a0");
    EXPECT_EQ(Voeux(accepte, 1), (std::vector<std::string>{std::to_string(o2) + "a0", "-", "-", "-"}));
}

TEST_F(SaisieOrientation, ChoisirUneOrientationEffaceSpecialiteOptionEtablissementEtCreeLesManquants) {
    const uint32_t a = NouvelEleve("A"), b = NouvelEleve("B");
    Entree(a, 4, 1, o1);
    ModifierSpecialiteEtapes({a}, 4, 1, s1);
    ASSERT_TRUE(EtablissementsAccueilCreer("123", "Lycée", "75", "Paris"));
    const uint32_t etab = Courant(UniteEtablissementsAccueil());
    // The zone is put in the establishment first, because choosing the establishment is what hands
    // the zone to the entry.
    EtablissementAccueil r = EtablissementAccueilCourant();
    r.Zone = z1;
    ASSERT_TRUE(EtablissementsAccueilModifier(r));
    EXPECT_EQ(ModifierEtablissementEtapes({a}, 4, etab), 1u);
    EXPECT_EQ(Lue(LireImageOrientationEleve(a), 4, 1)->Entree.Zone, z1);
    // B has no entry of this kind yet and gets one, so both pupils count. No callback is given:
    // the question belongs to the choice of no orientation.
    EXPECT_EQ(ModifierOrientationEtapes({a, b}, 4, 1, o2, {}), 2u);
    for (uint32_t e : {a, b}) {
        const EntreeOrientationLue* l = Lue(LireImageOrientationEleve(e), 4, 1);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Entree.Orientation, o2);
        EXPECT_EQ(l->Entree.Specialite, 0u);
        EXPECT_EQ(l->Entree.EtablissementAccueil, 0u);
        EXPECT_EQ(l->Entree.Origine, OrigineSaisieOrientation());
    }
    EXPECT_EQ(Lue(LireImageOrientationEleve(a), 4, 1)->Entree.Zone, z1); // the zone stays
}

TEST_F(SaisieOrientation, LaZoneVaAussiDansLEtablissementMaisPasDansLesAutresEntrees) {
    const uint32_t a = NouvelEleve("A"), b = NouvelEleve("B");
    ASSERT_TRUE(EtablissementsAccueilCreer("123", "Lycée", "75", "Paris"));
    const uint32_t etab = Courant(UniteEtablissementsAccueil());
    // Both entries start without a zone, and the establishment has none when it is chosen. A's
    // change then reaches his own entry and the establishment record, while B's entry stays at 0
    // although it names the same establishment.
    for (uint32_t e : {a, b})
        Entree(e, 4, 1, o1);
    ModifierEtablissementEtapes({a, b}, 4, etab);
    EXPECT_EQ(ModifierZoneEtapes({a}, 4, z2), 1u);
    EXPECT_EQ(LireEnregistrement<EtablissementAccueil>(etab)->Zone, z2);
    EXPECT_EQ(Lue(LireImageOrientationEleve(a), 4, 1)->Entree.Zone, z2);
    EXPECT_EQ(Lue(LireImageOrientationEleve(b), 4, 1)->Entree.Zone, 0u);
}

TEST_F(SaisieOrientation, CommentaireVideOuTropLong) {
    const uint32_t a = NouvelEleve("A"), b = NouvelEleve("B");
    Entree(a, 1, 1, o1);
    Entree(b, 1, 1, 0);
    EXPECT_TRUE(CommentaireOrientationVide(" \r\n  \r\n"));
    EXPECT_FALSE(CommentaireOrientationVide(" x"));
    // Spaces and line breaks count as an empty comment. Neither pupil has a comment to remove, so
    // nothing changes and the count is 0.
    EXPECT_EQ(ModifierCommentaireEtapes({a, b}, 1, 1, " \r\n "), 0u);
    const std::string long_(300, 'x');
    // The text is 9 + 300 = 309 characters long and is cut to 255, so the first line survives with
    // 246 of the x. Each pupil gets a comment record of his own.
    EXPECT_EQ(ModifierCommentaireEtapes({a, b}, 1, 1, "ligne 1\r\n" + long_), 2u);
    const ImageOrientationEleve ia = LireImageOrientationEleve(a);
    EXPECT_EQ(Lue(ia, 1, 1)->Commentaire.size(), 255u);
    EXPECT_EQ(Lue(ia, 1, 1)->Commentaire.substr(0, 9), "ligne 1\r\n");
    EXPECT_NE(Lue(ia, 1, 1)->Entree.Commentaire, Lue(LireImageOrientationEleve(b), 1, 1)->Entree.Commentaire);
    // emptied: the comments go, and B's entry, left with nothing, goes with its comment
    EXPECT_EQ(ModifierCommentaireEtapes({a, b}, 1, 1, "\r\n"), 2u);
    EXPECT_EQ(Lue(LireImageOrientationEleve(a), 1, 1)->Entree.Commentaire, 0u);
    EXPECT_EQ(Lue(LireImageOrientationEleve(b), 1, 1), nullptr);
    EXPECT_EQ(StockageNombreRecords(UniteCommentairesOrientation().Table()), 0u);
}

// The last number in the selection belongs to no pupil: each operation must pass over it and still
// count 30. The cases run in this order on the same pupils and build on one another, so the wish
// must be created first and deleted last.
TEST_F(SaisieOrientation, TrenteElevesDansUnSeulCrochetEtUnEleveSupprimeEstSaute) {
    std::vector<uint32_t> eleves;
    for (int i = 0; i < 30; ++i)
        eleves.push_back(NouvelEleve("E" + std::to_string(i)));
    eleves.push_back(eleves.back() + 1000); // a pupil another station deleted
    struct Cas {
        const char* nom;
        std::function<uint32_t()> faire;
    } cas[] = {
        {"orientation", [&] { return ModifierOrientationEtapes(eleves, 1, 1, o1, {}); }},
        {"réponse", [&] { return ModifierReponseEtapes(eleves, 1, 1, kAvisFavorable); }},
        {"commentaire", [&] { return ModifierCommentaireEtapes(eleves, 1, 1, "vu"); }},
        {"report", [&] { return ReporterDemandesEleves(eleves); }},
        {"appel", [&] { return DefinirAppelEleves(eleves, true); }},
        {"suppression", [&] { return SupprimerEtapes(eleves, 1, 1); }},
    };
    for (const Cas& c : cas) {
        // A new counter for each case, so that the brackets of one operation do not add to those
        // of the next.
        CompteurCrochets crochets;
        EXPECT_EQ(c.faire(), 30u) << c.nom;
        EXPECT_EQ(crochets.Ouverts(), 1) << c.nom;
    }
    // the favourable answer gave each pupil his opinion, in the same bracket
    EXPECT_NE(Lue(LireImageOrientationEleve(eleves[29]), 3, 1), nullptr);
}

} // namespace
