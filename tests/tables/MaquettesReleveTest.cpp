// The transcript templates: the standard one of every base, the names cut and unique without case,
// the option defaults and their orders, the literal errors of the orders, the standard template as
// named by the order (not as current where it runs), the deletion of an array, the disk image and
// the merge that takes none of a file's templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/Interlocuteurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OctetsHex.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/notes/TvlOrdresMaquetteReleve.h"

using namespace tvl;

namespace {

using essai::Disque;

// The return type turns the built image into a plain vector, so a test can copy it, append to it
// and cut it.
std::vector<uint8_t> MrqOctets(const Disque& d) { return d; }

// Walks the error tree depth first: an error without children gives its bare text, otherwise the
// children follow in brackets, separated by bars. A root "A" over "B" and "C" reads "A[B|C]", and
// a null error reads "".
std::string MrqMessages(TErreur* e) {
    std::string s;
    if (!e) return s;
    s = e->GetMessage();
    if (e->NombreFils() == 0) return s;
    s += "[";
    for (int32_t i = 0; i < e->NombreFils(); ++i) s += (i ? "|" : "") + MrqMessages(static_cast<TErreur*>(e->Fils(i)));
    return s + "]";
}

// Runs an order as the wrappers do and gives back its error text ("" on success).
std::string MrqTraiter(TOrdreReseau* ordre) {
    // Takes ownership, so callers pass a fresh or released pointer and must not touch the order
    // again after the call.
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
    // With exactly one child the root's own text is dropped, so a test compares the refusal alone.
    // With no child, or several, the whole tree is given back, root included.
    if (e && e->NombreFils() == 1) return MrqMessages(static_cast<TErreur*>(e->Fils(0)));
    return MrqMessages(e.get());
}

// The tables, their current record and ModeTransfert are shared by the whole program, not held by
// the fixture. Each test therefore starts from a rebuilt base whose only template is the standard
// one, and the helpers below mostly work through the table's current record.
class MaquettesReleve : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        MaquettesReleveCreerParDefaut();
        ASSERT_EQ(MaquettesReleveNombre(), 1u);
    }
    // ModeTransfert is lowered here as well as in the test that raises it, so a failure halfway
    // through cannot turn the next test's loads into merges.
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        ModeTransfert = false;
        essai::RendreBase();
    }
    static TTableStockage* T() { return UniteMaquettesReleve().Table(); }
    // The creation answers only true or false, so the record number is taken from the cursor,
    // which the creation leaves on the new template. Setters called right after Creer therefore
    // act on that template.
    static uint32_t Creer(const std::string& nom) {
        EXPECT_TRUE(MaquettesReleveCreer(nom)) << nom;
        return StockageNumeroRecordCourant(T());
    }
    // Finding the standard template also moves the cursor onto it. Some tests call this for that
    // effect alone, and a setter meant for another template must run before it.
    static uint32_t Standard() {
        EXPECT_TRUE(MaquettesReleveTrouverStandard());
        return StockageNumeroRecordCourant(T());
    }
    // The answer of the lookup is not examined: a template that has been deleted simply reads as
    // "", which the deletion cases rely on.
    static std::string Nom(uint32_t maquette) {
        std::string s;
        MaquetteReleveNomDe(maquette, s);
        return s;
    }
    // Returning false from the callback keeps the walk going to the end. Order 2 follows the names
    // and not the creation: "C" comes out before "Standard", although the standard template was
    // created first.
    static std::vector<std::string> Noms() {
        std::vector<std::string> noms;
        UniteMaquettesReleve().Parcourir(2, [&] {
            noms.push_back(MaquetteReleveCourante().Nom.Texte());
            return false;
        });
        return noms;
    }
    // A null list writes the whole table; tests compare these bytes before and after an order to
    // prove that nothing changed.
    static std::vector<uint8_t> Ecrits() {
        FluxBaseMemoire sortie;
        UniteMaquettesReleve().Enregistrer(sortie, nullptr);
        return sortie.Octets();
    }
};

TEST_F(MaquettesReleve, NomsCoupesEtUniquesSansLaCasse) {
    EXPECT_EQ(NomMaquetteReleveStandard(), "Standard");
    EXPECT_EQ(MaquetteReleveStandard(), Standard());
    // The rows run in order on the same base, and each refusal depends on a name already there:
    // "standard" meets the default template, "court" meets the "Court" of the row above it. An
    // empty name is accepted like any other.
    struct Cas {
        const char* nom;
        bool cree;
        const char* garde;
    } cas[] = {
        {"Relev\xE9 du premier trimestre", true, "Relev\xE9 du premie"},
        {"RELEV\xC9 DU PREMIER", false, nullptr}, // same 16 characters but for the case
        {"standard", false, nullptr},
        {"Court", true, "Court"},
        {"court", false, nullptr},
        {"", true, ""},
    };
    for (const Cas& c : cas) {
        // Both counts are read before the creation, because a refused one must leave them exactly
        // as they were.
        const uint32_t compteur = UniteMaquettesReleve().Compteur();
        const uint32_t nombre = MaquettesReleveNombre();
        essai::Journal journal;
        EXPECT_EQ(MaquettesReleveCreer(c.nom), c.cree) << c.nom;
        if (c.cree) {
            EXPECT_EQ(MaquetteReleveCourante().Nom.Texte(), c.garde);
            EXPECT_EQ(MaquetteReleveCourante().Ident, compteur + 1);
            EXPECT_EQ(journal.Texte(), "V0 S0/0:n0 M D0 |") << c.nom;
        } else {
            EXPECT_EQ(UniteMaquettesReleve().Compteur(), compteur) << "a refused creation gives its ident back: " << c.nom;
            EXPECT_EQ(MaquettesReleveNombre(), nombre);
            EXPECT_EQ(journal.Texte(), "V0 D0 |") << "nothing journalled: " << c.nom;
        }
    }
    auto* doublon = new TOrdreCreerMaquetteReleve("COURT");
    // The literal is split after \xE9 because the following "e" is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_EQ(MrqTraiter(doublon), "Impossible de cr\xE9" "er la MaquetteReleve");
    // A new name is cut in the same way; another template's name, whatever its case, is refused.
    const uint32_t m = Creer("Annuel");
    EXPECT_TRUE(MaquetteReleveRenommer("Annuel avec les moyennes"));
    // Sixteen characters are kept, the trailing space being the sixteenth; it is not trimmed.
    EXPECT_EQ(Nom(m), "Annuel avec les ");
    EXPECT_FALSE(MaquetteReleveRenommer("COURT"));
    EXPECT_EQ(MaquetteReleveCourante().Nom.Texte(), "Annuel avec les ") << "the buffer shows what the store kept";
    // The order names its template by record number, while the function above works on the current
    // one; both must refuse a name already taken.
    EXPECT_EQ(MrqTraiter(new TOrdreModifierLibelleMaquetteReleve(m, "court")), "Impossible de renommer la MaquetteReleve");
    EXPECT_EQ(Nom(m), "Annuel avec les ");
    // The standard template keeps its name and stays.
    Standard();
    EXPECT_TRUE(MaquetteReleveNonSupprimable());
    // The two protections answer differently: renaming the standard template reports success and
    // changes nothing, while deleting it reports false.
    EXPECT_TRUE(MaquetteReleveRenommer("Autre"));
    EXPECT_FALSE(MaquetteReleveSupprimer());
    EXPECT_EQ(Nom(Standard()), "Standard");
    // The standard template, the three accepted rows of the table and "Annuel" make five.
    EXPECT_EQ(MaquettesReleveNombre(), 5u);
    // Created once: the defaults of a base read again leave it alone.
    MaquettesReleveCreerParDefaut();
    EXPECT_EQ(MaquettesReleveNombre(), 5u);
}

TEST_F(MaquettesReleve, OptionsParDefautPuisParLeursOrdres) {
    const uint32_t m = Creer("Maquette");
    const MaquetteReleve& r = MaquetteReleveCourante();
    // A new template: portrait, with the establishment header, the address and each test's
    // comment, date and coefficient; nothing else.
    const uint8_t attendus[kNombreOptionsMaquetteReleve] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (uint32_t i = 0; i < kNombreOptionsMaquetteReleve; ++i) EXPECT_EQ(MaquetteReleveOptionDe(m, i), attendus[i]) << i;
    EXPECT_EQ(r.OrientationPortrait, 1);

    // Each row sets the opposite of the default, so a setter that did nothing would be caught: the
    // absences go from 0 to 1, the portrait orientation from 1 to 0.
    struct Cas {
        bool (*modifier)(bool);
        uint8_t MaquetteReleve::*champ;
        bool valeur;
    } cas[] = {
        {MaquetteReleveModifierAfficherAbsences, &MaquetteReleve::AfficherAbsences, true},
        {MaquetteReleveModifierAfficherRegime, &MaquetteReleve::AfficherRegime, true},
        {MaquetteReleveModifierAfficherAppreciations, &MaquetteReleve::AfficherAppreciations, true},
        {MaquetteReleveModifierAppliquerOrdreMatiereBulletin, &MaquetteReleve::AppliquerOrdreMatiereBulletin, true},
        {MaquetteReleveModifierOrientationPortrait, &MaquetteReleve::OrientationPortrait, false},
        {MaquetteReleveModifierAfficherEnteteEtablissement, &MaquetteReleve::AfficherEnteteEtablissement, false},
    };
    for (const Cas& c : cas) {
        // The setters take only a value and act on the current template, so the cursor must be on
        // it first.
        ASSERT_TRUE(StockageAllerAuRecord(T(), m));
        const int32_t cle = MaquetteReleveCourante().CleFichier;
        essai::Journal journal;
        EXPECT_TRUE(c.modifier(c.valeur));
        EXPECT_EQ(journal.Texte(), "V0 S1/" + std::to_string(cle) + ":n0 M D0 |");
        // Going to the record again before reading checks the value held by the store, not what
        // the setter may have left in the buffer.
        ASSERT_TRUE(StockageAllerAuRecord(T(), m));
        EXPECT_EQ(MaquetteReleveCourante().*c.champ, c.valeur ? 1 : 0);
    }
    // Each option of the table through its order class, set then cleared.
    for (uint32_t i = 0; i < kNombreOptionsMaquetteReleve; ++i) {
        // Both directions are needed: for an option that is already 1 by default, setting it
        // proves nothing and only the clearing shows that the order works.
        EXPECT_EQ(MrqTraiter(CreerOrdreOptionMaquetteReleve(i, m, true)), "") << i;
        EXPECT_EQ(MaquetteReleveOptionDe(m, i), 1) << i;
        EXPECT_EQ(MrqTraiter(CreerOrdreOptionMaquetteReleve(i, m, false)), "") << i;
        EXPECT_EQ(MaquetteReleveOptionDe(m, i), 0) << i;
    }
    // Valid indexes run from 0 to the number of options less one; the first index past them gives
    // no order at all.
    EXPECT_EQ(CreerOrdreOptionMaquetteReleve(kNombreOptionsMaquetteReleve, m, true), nullptr);
}

// What the classes read of their template: its name, its appraisals and its order of subjects.
TEST_F(MaquettesReleve, CeQueLesClassesEnLisent) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerClasse("6B"));
    const uint32_t autre = StockageNumeroRecordCourant(UniteClasses().Table());
    const uint32_t m = Creer("Appr\xE9" "ciations");
    // These two setters rely on the cursor Creer left on the new template, so they must come
    // before the first call to Standard().
    ASSERT_TRUE(MaquetteReleveModifierAfficherAppreciations(true));
    ASSERT_TRUE(MaquetteReleveModifierAppliquerOrdreMatiereBulletin(true));
    ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, m));
    ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(autre, Standard()));
    StockageAllerAuRecord(T(), Standard());

    EXPECT_EQ(NotesDonnees.MaquetteReleveStandard(), Standard());
    EXPECT_EQ(NotesDonnees.NomMaquetteReleve(m), "Appr\xE9" "ciations");
    // A record number without a template gives an empty name, and class 0 below likewise answers 0
    // for its appraisals.
    EXPECT_EQ(NotesDonnees.NomMaquetteReleve(999), "");
    std::string nom;
    LireNomMaquetteReleveClasse(classe, nom);
    EXPECT_EQ(nom, "Appr\xE9" "ciations");
    EXPECT_EQ(ClasseAfficherAppreciationsReleve(classe), 1);
    EXPECT_EQ(ClasseAfficherAppreciationsReleve(autre), 0);
    EXPECT_EQ(ClasseAfficherAppreciationsReleve(0), 0);
    EXPECT_TRUE(NotesDonnees.ReleveAppliqueOrdreMatieresBulletin(m));
    EXPECT_FALSE(NotesDonnees.ReleveAppliqueOrdreMatieresBulletin(Standard()));
    EXPECT_TRUE(MaquetteReleveUtiliseeParClasses(m, {autre, classe}));
    EXPECT_FALSE(MaquetteReleveUtiliseeParClasses(m, {autre}));
    EXPECT_FALSE(MaquetteReleveUtiliseeParClasses(m, {}));
    EXPECT_EQ(StockageNumeroRecordCourant(T()), Standard()) << "the templates' cursor is kept";
}

TEST_F(MaquettesReleve, ModeleDisparuArticleInexistant) {
    const uint32_t m = Creer("Parti");
    const uint32_t ident = MaquetteReleveCourante().Ident;
    // The three orders are built while the template still exists and run once it is gone, as when
    // two stations act on the same template.
    auto renommer = std::make_unique<TOrdreModifierLibelleMaquetteReleve>(m, "Revenu");
    auto option = std::unique_ptr<TOrdreReseau>(CreerOrdreOptionMaquetteReleve(8, m, true));
    auto supprimer = std::make_unique<TOrdreSupprimerMaquetteReleve>(m);
    // Deleted by another order before these run.
    EXPECT_EQ(MrqTraiter(new TOrdreSupprimerMaquetteReleve(m)), "");
    EXPECT_FALSE(MaquettesReleveTrouverParIdent(ident));
    const std::vector<uint8_t> avant = Ecrits();
    struct Cas {
        TOrdreReseau* ordre;
        // The texts are compared in full, down to the trailing space of the option's message and
        // the class name quoted in the rename's.
        const char* erreur;
    } cas[] = {
        {renommer.release(), "Impossible de modifier un article inexistant (TOrdreModifierNomMaquetteReleve)"},
        {option.release(), "Impossible de modifier un article inexistant "},
        {supprimer.release(), "Impossible de supprimer un article inexistant (TOrdreSupprimerMaquetteReleve)"},
    };
    for (const Cas& c : cas) {
        essai::Journal journal;
        EXPECT_EQ(MrqTraiter(c.ordre), c.erreur);
        EXPECT_EQ(journal.Texte(), "V0 D0 |") << "the bracket closed, nothing journalled nor marked";
        EXPECT_EQ(Ecrits(), avant);
    }
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// The standard template is the one the order names: an order built on another station, where
// another template is current, neither renames nor deletes the standard one, and an order on an
// ordinary template is not lost because the standard one is current where it runs.
TEST_F(MaquettesReleve, StandardSelonLOrdreEtNonSelonLeCourant) {
    const uint32_t standard = Standard();
    const uint32_t m = Creer("Trimestre");
    // The rows share one base, so their order counts: the third leaves "Semestre" on the ordinary
    // template and the fourth deletes it, which is why that row comes last.
    struct Cas {
        const char* quoi;
        uint32_t nommee;   // the template the order is built on
        uint32_t courante; // the current template where it runs
        bool suppression;
        const char* standardApres;
        const char* autreApres; // "" when deleted
    } cas[] = {
        {"rename of the standard one, another current", standard, m, false, "Standard", "Trimestre"},
        {"delete of the standard one, another current", standard, m, true, "Standard", "Trimestre"},
        {"rename of another, the standard one current", m, standard, false, "Standard", "Semestre"},
        {"delete of another, the standard one current", m, standard, true, "Standard", ""},
    };
    for (const Cas& c : cas) {
        // The cast gives both branches a common type, since pointers to two different order
        // classes do not convert to each other.
        TOrdreReseau* ordre = c.suppression ? static_cast<TOrdreReseau*>(new TOrdreSupprimerMaquetteReleve(c.nommee))
                                            : new TOrdreModifierLibelleMaquetteReleve(c.nommee, "Semestre");
        ASSERT_TRUE(StockageAllerAuRecord(T(), c.courante));
        // An order aimed at the standard template changes nothing yet returns no error, so only
        // the names read afterwards tell a refusal from a success.
        EXPECT_EQ(MrqTraiter(ordre), "") << c.quoi;
        EXPECT_EQ(Nom(standard), c.standardApres) << c.quoi;
        EXPECT_EQ(Nom(m), c.autreApres) << c.quoi;
    }
    EXPECT_EQ(MaquetteReleveStandard(), standard);
}

TEST_F(MaquettesReleve, SuppressionDUnTableau) {
    const uint32_t a = Creer("A");
    const uint32_t b = Creer("B");
    const uint32_t c = Creer("C");
    TTableauIndices maquettes;
    // The standard template is put in the array on purpose: it is skipped, and the deletion of the
    // others still goes through and reports success.
    maquettes.AjouterEnFin(Standard());
    maquettes.AjouterEnFin(a);
    maquettes.AjouterEnFin(b);
    EXPECT_TRUE(MaquettesReleveSupprimerTableau(maquettes));
    EXPECT_EQ(Noms(), (std::vector<std::string>{"C", "Standard"}));
    EXPECT_EQ(Nom(c), "C");
    // Unknown idents are dropped.
    auto* inconnus = new TTableauIndices;
    inconnus->AjouterEnFin(555);
    EXPECT_EQ(MrqTraiter(new TOrdreSupprimerTableauMaquetteReleve(inconnus)), "");
    EXPECT_EQ(MaquettesReleveNombre(), 2u);
}

// The image written by hand from its layout: ident, name, then the 23 option bytes.
TEST_F(MaquettesReleve, OctetsDuModele) {
    Creer("Relev\xE9 long");
    ASSERT_TRUE(MaquetteReleveModifierAfficherAbsences(true));
    ASSERT_TRUE(MaquetteReleveModifierOrientationPortrait(false));
    // Each record takes 44 bytes: 4 for the ident, low byte first, 1 for the name's length, 16 for
    // the name padded with zeros, then 23 options. "Standard" has length 08 and 8 bytes of
    // padding.
    const std::vector<uint8_t> standard = essai::Hex(
        "01000000 08 5374616E64617264 0000000000000000"
        "01 01 00 00 00 00 00 00 00 00 00 01 01 01 00 00 00 00 00 00 00 00 01");
    const std::vector<uint8_t> long_ = essai::Hex(
        "02000000 0B 52656C6576E9206C6F6E67 0000000000"
        "01 01 00 00 00 00 00 00 01 00 00 01 01 01 00 00 00 00 00 00 00 00 00");
    ASSERT_EQ(standard.size(), kTailleDisqueMaquetteReleve);
    ASSERT_EQ(long_.size(), kTailleDisqueMaquetteReleve);
    std::vector<uint8_t> attendu = standard;
    attendu.insert(attendu.end(), long_.begin(), long_.end());
    EXPECT_EQ(Ecrits(), attendu);
    EXPECT_EQ(MaquettesReleveTailleEnOctets(2), 88u);

    // Read back into an empty table: every byte kept, an option byte of 200 included, the counter
    // raised to the highest ident.
    essai::PreparerBase();
    // The default template is not created this time, so the table holds only what is read from the
    // image.
    DefinirTables();
    std::vector<uint8_t> lu = attendu;
    // The second record starts at 44 and its options at 21 within it, after 4 + 1 + 16 bytes.
    // Offset 28 is therefore option index 7, AfficherEtabPrecedent.
    lu[44 + 28] = 200;
    // Changes the low byte of the second record's ident from 2 to 9, so that the highest ident
    // differs from the number of records.
    lu[44] = 9;
    FluxBaseMemoire flux(lu);
    UniteMaquettesReleve().Charger(flux, 2);
    UniteMaquettesReleve().AjusterDernierIdent();
    EXPECT_EQ(UniteMaquettesReleve().Compteur(), 9u);
    ASSERT_TRUE(MaquettesReleveTrouverParIdent(9));
    EXPECT_EQ(MaquetteReleveCourante().Nom.Texte(), "Relev\xE9 long");
    EXPECT_EQ(MaquetteReleveCourante().AfficherEtabPrecedent, 200);
    EXPECT_EQ(MaquetteReleveCourante().OrientationPortrait, 0);
    EXPECT_EQ(Ecrits(), lu);
    // A list of idents writes those templates only.
    FluxBaseMemoire liste;
    // The list holds idents, not record numbers: 9 selects the second record, and only its 44
    // bytes are written.
    const std::vector<uint32_t> idents = {9};
    UniteMaquettesReleve().Enregistrer(liste, &idents);
    EXPECT_EQ(liste.Octets(), std::vector<uint8_t>(lu.begin() + 44, lu.end()));
}

TEST_F(MaquettesReleve, ChargementCoupeOuFusionne) {
    const std::vector<uint8_t> image = MrqOctets(Disque(44).U32(0, 7).Chaine(4, "Import\xE9").Octet(21, 1).Octet(43, 1));
    struct Cas {
        const char* quoi;
        bool fusion;
        size_t longueur;
        uint32_t nombre;
        bool echec;
        // The standard template is already in the base, so 2 means that one record was added and 1
        // that none was.
        uint32_t apres;
    } cas[] = {
        {"an ordinary load", false, 44, 1, false, 2},
        {"a merged file brings none of its templates", true, 44, 1, false, 1},
        {"a record cut short", false, 43, 1, true, 1},
    };
    for (const Cas& c : cas) {
        SetUp();
        std::vector<uint8_t> octets = image;
        octets.insert(octets.end(), image.begin(), image.end());
        octets[44] = 8;
        // 44 bytes leave exactly one whole record, while 43 take away its last option byte
        // although one record is still announced to the load.
        octets.resize(c.longueur);
        ModeTransfert = c.fusion;
        FluxBaseMemoire flux(octets);
        bool echec = false;
        try {
            UniteMaquettesReleve().Charger(flux, c.nombre);
        } catch (const EChargementBase& e) {
            echec = true;
            // The message must say that the file is cut short, so a load failing for some other
            // reason does not pass for this case.
            EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
        }
        ModeTransfert = false;
        EXPECT_EQ(echec, c.echec) << c.quoi;
        EXPECT_EQ(MaquettesReleveNombre(), c.apres) << c.quoi;
        EXPECT_EQ(Nom(Standard()), "Standard") << c.quoi;
        TearDown();
    }
    // The last case has already torn the base down, so it is prepared once more for the TearDown
    // that the test framework runs after the body.
    SetUp();
}

} // namespace
