// The tests table: its records in the five layouts of the base file and the two of the per-table
// files, the rules of its mutators (refusals, cuts, scale, lock, bulk sets, deletions), and the
// teachers' statistics kept in step with the marks, checked against a full rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "ComptesEssai.h"
#include "foundation/NombreAleatoire.h"
#include "recordstore/NetQa.h"
#include "tables/ChargementTables.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EcoleServicesLiens.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlProfesseur.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"

using namespace tvl;

namespace {

constexpr TNote DvNote(uint32_t unites, uint32_t centiemes = 0) { return TNote(unites * 256 + centiemes); }
constexpr double kDateDv = 45950.5;

std::vector<uint8_t> DvReel(double v) {
    std::vector<uint8_t> o(8);
    EcrireDouble(v, o.data());
    return o;
}

std::string DvSommes(const SommesProfMetaMatiere& s) {
    return std::to_string(s.Moyennes) + "/" + std::to_string(s.EcartsDessus) + "/" + std::to_string(s.EcartsDessous) + "/" +
           std::to_string(s.Coefficients);
}

// The small school of the services' tests with its reference subjects, one level, the marks and the
// teachers' statistics; pupil 1 in class 1 (FR), pupils 2 and 3 in class 2 (MA).
class TableDevoirs : public essai::EcoleLiens {
protected:
    void SetUp() override {
        EcoleLiens::SetUp();
        ASSERT_TRUE(MetaMatieresCreer("FRA", "Francais", 1));
        FRA = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(MetaMatieresCreer("MAT", "Autres", 1));
        MAT = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(NiveauxCreer("L1", true));
        L1 = NumeroCourant(UniteNiveaux());
        RattacherMatieresEtClasses(FRA, MAT, L1);
        UniteRelationsProfMetaMatiere().DefinirTable();
        UniteNotesDEleve().DefinirTable();
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("ELEVE2");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    }
    void TearDown() override {
        ConversionEnCours = false;
        EcoleLiens::TearDown();
    }

    // A test of the service, linked to it in period 1.
    uint32_t Nouveau(uint32_t service, TNote coefficient = kNoteUn, bool verrouille = false, const std::string& commentaire = "") {
        EXPECT_TRUE(CreerDevoir(service, coefficient, verrouille, kDateDv, false, false, commentaire, kNoteVingt, false,
                                {{service, 1, 0}}));
        return NumeroCourant(UniteTableDevoirs());
    }
    static void Aller(uint32_t devoir) { ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), devoir)); }
    static Devoir Lu(uint32_t devoir) {
        Devoir d{};
        SurEnregistrement(UniteTableDevoirs(), devoir, [&] { d = DevoirEnCours(); });
        return d;
    }
    // A mark entered, changed or taken away (kNoteSansValeurEncore), the statistics following.
    static void Noter(uint32_t devoir, uint32_t eleve, TNote note) {
        if (!NotesDEleveChercher(devoir, eleve)) {
            if (note != kNoteSansValeurEncore) {
                ASSERT_TRUE(NoteDEleveCreer(note, eleve, devoir, true));
            }
            return;
        }
        if (note == kNoteSansValeurEncore) {
            bool recalculer = true;
            NoteDEleveSupprimer(&recalculer);
        } else {
            NoteDEleveModifierValeur(note, true);
        }
    }
    static TNote NoteDe(uint32_t devoir, uint32_t eleve) {
        return NotesDEleveChercher(devoir, eleve) ? NoteDEleveCouranteNote() : kNoteSansValeurEncore;
    }
    static TNote NoteDEleveCouranteNote() { return NoteDEleveCourante().Note; }
    // The teachers' records that hold some test, by (teacher, reference subject, level).
    static std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::string> Releve() {
        std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::string> r;
        ParcourirNumeros(UniteRelationsProfMetaMatiere().Table(), [&] {
            const RelationProfMetaMatiere& c = RelationProfMetaMatiereCourante();
            if (c.Sommes.Coefficients != 0) r[{c.Professeur, c.MetaMatiere, c.Niveau}] = DvSommes(c.Sommes);
            return false;
        });
        return r;
    }

    uint32_t FRA = 0, MAT = 0, L1 = 0;
};

// ---- the records on disk

// One test as every layout holds it: ident 0x65, the service FR, the date, coefficient 2.00, a
// reserve whose bytes past its length are carried, mean 12.00 with a spread above of 1.00 and a
// code below (read as 0), locked, optional (from 1.0.3.0), as a bonus (from 2.0.0.0), the working
// flags, imported (from 4.0.0.0), a comment, and from 6.0.0.0 scale 10.00, /20, changed by a
// teacher and a creation date.
struct CasDisqueDv {
    const char* Nom;
    VersionFichier Version;
    uint32_t Taille;
    bool Facultatif, CommeBonus, Drapeaux, Importe, Commentaire, Fin;
};

TEST_F(TableDevoirs, CinqDispositionsDuFichierDeBase) {
    const uint32_t identFR = ServiceIdent(FR);
    const CasDisqueDv kCas[] = {
        {"40 below 1.0.3.0", {1, 0, 2, 9}, 40, false, false, false, false, false, false},
        {"40 from 1.0.3.0", {1, 0, 3, 0}, 40, true, false, false, false, false, false},
        {"64 from 2.0.0.0", {2, 0, 0, 0}, 64, true, true, true, false, true, false},
        {"64 from 4.0.0.0", {5, 9, 9, 9}, 64, true, true, true, true, true, false},
        {"80 from 6.0.0.0", {6, 0, 0, 0}, 80, true, true, true, true, true, true},
    };
    for (const CasDisqueDv& c : kCas) {
        SCOPED_TRACE(c.Nom);
        essai::Disque lu(c.Taille);
        lu.U32(0, 0x65).U32(4, identFR).Octets(8, DvReel(kDateDv)).Octets(16, {0x00, 0x02});
        lu.Octets(18, {2, 'A', 'B', 'x', 'y', 0, 0, 0, 0, 0, 0});
        lu.Octets(30, {0x00, 0x0C, 0x00, 0x01, 0xFD, 0xFF}).Octet(37, 1).Octet(38, 1);
        if (c.Taille >= 64) lu.Octet(39, 1);
        if (c.Taille == 64 && !c.Importe) lu.Octet(40, 0).Octet(41, 1).Chaine(42, "Controle");
        if (c.Importe) lu.Octet(40, 0).Octet(41, 1).Octet(42, 1).Chaine(43, "Controle");
        if (c.Fin) lu.Octets(64, {0x00, 0x0A}).Octet(66, 1).Octet(67, 1).Octets(72, DvReel(46001.25));

        essai::Disque ecrit(80);
        ecrit.U32(0, 0x65).U32(4, identFR).Octets(8, DvReel(kDateDv)).Octets(16, {0x00, 0x02});
        ecrit.Octets(18, {2, 'A', 'B', 'x', 'y', 0, 0, 0, 0, 0, 0});
        ecrit.Octets(30, {0x00, 0x0C, 0x00, 0x01, 0x00, 0x00}).Octet(37, 1);
        ecrit.Octet(38, c.Facultatif).Octet(39, c.CommeBonus).Octet(40, c.Drapeaux ? 0 : 1).Octet(41, 1).Octet(42, c.Importe);
        if (c.Commentaire) ecrit.Chaine(43, "Controle");
        if (c.Fin) ecrit.Octets(64, {0x00, 0x0A}).Octet(66, 1).Octet(67, 1).Octets(72, DvReel(46001.25));
        else ecrit.Octets(64, {0x00, 0x14});

        DevoirsDefinirTable();
        VersionFichierLu = c.Version;
        const std::vector<uint8_t> octets = lu;
        FluxBaseMemoire flux(octets);
        DevoirsCharger(flux, 1);
        EXPECT_EQ(flux.Position(), octets.size());
        ASSERT_EQ(DevoirsNombre(), 1u);
        FluxBaseMemoire sortie;
        EXPECT_EQ(DevoirsSauver(sortie, nullptr), 1u);
        EXPECT_EQ(sortie.Octets(), std::vector<uint8_t>(ecrit));
        ASSERT_TRUE(DevoirsTrouverParIdent(0x65));
        EXPECT_EQ(DevoirEnCours().Service, FR);
    }
    EXPECT_EQ(DevoirsTailleFlux(3), 240u);
}

// A record cut short fails the load with its message and adds nothing; an unknown service becomes
// none.
TEST_F(TableDevoirs, EnregistrementTronqueEtServiceInconnu) {
    const struct {
        VersionFichier Version;
        size_t Taille;
    } cas[] = {{{1, 0, 0, 0}, 40}, {{1, 0, 3, 0}, 40}, {{2, 0, 0, 0}, 64}, {{4, 0, 0, 0}, 64}, {{6, 0, 0, 0}, 80}};
    for (const auto& c : cas) {
        DevoirsDefinirTable();
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(std::vector<uint8_t>(c.Taille - 1, 0));
        try {
            DevoirsCharger(flux, 1);
            ADD_FAILURE() << "a record of " << c.Taille - 1 << " bytes was read";
        } catch (const EChargementBase& e) {
            EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
        }
        EXPECT_EQ(DevoirsNombre(), 0u);
    }
    DevoirsDefinirTable();
    VersionFichierLu = VersionFichier{6, 0, 0, 0};
    FluxBaseMemoire flux(essai::Disque(80).U32(0, 7).U32(4, 987654).Octets(64, {0x00, 0x14}));
    DevoirsCharger(flux, 1);
    ASSERT_TRUE(DevoirsTrouverParIdent(7));
    EXPECT_EQ(DevoirEnCours().Service, 0u);
}

// The per-table image has no working flags: a creation from another station is listed and out of
// the period, a change keeps the flags the record has here; the 64-byte image of a base converted
// from below 6.0.0.0 gives the scale 20.00.
TEST_F(TableDevoirs, ImagesDesFichiersParTable) {
    const uint32_t d = Nouveau(FR, DvNote(2), false, "Controle");
    Aller(d);
    ASSERT_TRUE(ModifierBaremeDevoir(DvNote(10)));
    std::vector<uint8_t> image(80);
    ASSERT_TRUE(DevoirsConvertirVersDisque(&DevoirEnCours(), image.data(), 9, kOperationModification));
    essai::Disque attendu(80);
    attendu.U32(0, DevoirEnCours().Ident).U32(4, ServiceIdent(FR)).Octets(8, DvReel(kDateDv)).Octets(16, {0x00, 0x02});
    attendu.Octets(30, {0xFE, 0xFF}).Chaine(41, "Controle").Octets(62, {0x00, 0x0A}).Octets(72, DvReel(DevoirEnCours().DateCreation));
    EXPECT_EQ(image, std::vector<uint8_t>(attendu));

    Devoir m = DevoirEnCours();
    m.EstExtraitListe = 0;
    m.EstExtraitPeriode = 1;
    ASSERT_TRUE(DevoirsConvertirDepuisDisque(image.data(), &m, 12, kOperationModification));
    EXPECT_EQ(m.EstExtraitListe, 0) << "a change keeps the flags";
    EXPECT_EQ(m.EstExtraitPeriode, 1);
    EXPECT_EQ(m.CleFichier, 12);
    ASSERT_TRUE(DevoirsConvertirDepuisDisque(image.data(), &m, 13, kOperationCreation));
    EXPECT_EQ(m.EstExtraitListe, 1) << "a creation is listed";
    EXPECT_EQ(m.EstExtraitPeriode, 0) << "and out of the period";
    EXPECT_EQ(m.Bareme, DvNote(10));
    EXPECT_EQ(m.Service, FR);

    ConversionEnCours = true;
    VersionFichierLu = VersionFichier{5, 0, 0, 11};
    DevoirsDeclarerTable();
    ASSERT_TRUE(DevoirsConvertirDepuisDisque(image.data(), &m, 14, kOperationCreation));
    EXPECT_EQ(m.Bareme, kNoteVingt) << "the 64-byte image";
    EXPECT_EQ(m.DateCreation, 0.0);
    ConversionEnCours = false;
    DevoirsDeclarerTable();
    ReseauLibererRegistre();
}

// Below 6.0.0.0 every test gets a small creation key from the program's generator: the same seed
// gives the same keys, and such keys show no creation date.
TEST_F(TableDevoirs, DatesDeCreationTireesDuGenerateur) {
    Nouveau(FR);
    Nouveau(MA);
    const auto tirer = [] {
        TNombreAleatoire::Initialiser("devoirs");
        DevoirsAttribuerDatesCreation();
        std::vector<double> dates;
        ParcourirNumeros(UniteTableDevoirs().Table(), [&] {
            dates.push_back(DevoirEnCours().DateCreation);
            return false;
        });
        return dates;
    };
    const std::vector<double> premieres = tirer();
    EXPECT_EQ(tirer(), premieres);
    ASSERT_EQ(premieres.size(), 2u);
    EXPECT_NE(premieres[0], premieres[1]);
    for (double d : premieres) EXPECT_LT(d, 3.0);
    Aller(1);
    Devoir m = DevoirEnCours();
    m.DateCreation = 0.75;
    ASSERT_TRUE(ModifierDevoir(m));
    EXPECT_EQ(DateCreationDevoirEnTexte(), "");
    m.DateCreation = 46001.5;
    ASSERT_TRUE(ModifierDevoir(m));
    EXPECT_NE(DateCreationDevoirEnTexte(), "");
    EXPECT_TRUE(DevoirsTrouverParDateCreation(46001.5));
    EXPECT_FALSE(DevoirsTrouverParDateCreation(46001.25));
}

// Tests made in a row, faster than the clock moves, each have their own creation moment, by which a
// teacher's marks file finds them again.
TEST_F(TableDevoirs, DevoirsCreesALaSuiteOntChacunLeurMoment) {
    std::vector<double> moments;
    for (int i = 0; i < 60; ++i) moments.push_back(Lu(Nouveau(i % 2 ? FR : MA)).DateCreation);
    std::vector<double> tries = moments;
    std::sort(tries.begin(), tries.end());
    EXPECT_EQ(std::adjacent_find(tries.begin(), tries.end()), tries.end());
    for (double m : moments) {
        ASSERT_TRUE(DevoirsTrouverParDateCreation(m));
        EXPECT_EQ(DevoirEnCours().DateCreation, m);
    }
}

// A list of idents naming a test that is gone writes the tests that exist and says how many, so
// that the count written before them matches the records.
TEST_F(TableDevoirs, SauverUneListeDontUnDevoirNExistePlus) {
    const uint32_t a = Nouveau(FR), b = Nouveau(MA);
    const uint32_t ia = Lu(a).Ident, ib = Lu(b).Ident;
    const std::vector<uint32_t> liste{ib, 999, ia};
    EXPECT_EQ(DevoirsIdentsExistants(liste), (std::vector<uint32_t>{ib, ia}));
    FluxBaseMemoire sortie;
    EXPECT_EQ(DevoirsSauver(sortie, &liste), 2u);
    ASSERT_EQ(sortie.Octets().size(), 160u);
    EXPECT_EQ(LireU32(sortie.Octets().data()), ib);
    EXPECT_EQ(LireU32(sortie.Octets().data() + 80), ia);
    EXPECT_EQ(sortie.Octets()[42], 0) << "a base's own save";

    // Written into a teacher's file, the school's tests come as imported; the table keeps 0.
    ModeTransfert = true;
    FluxBaseMemoire fichier;
    EXPECT_EQ(DevoirsSauver(fichier, &liste), 2u);
    ModeTransfert = false;
    ASSERT_EQ(fichier.Octets().size(), 160u);
    EXPECT_EQ(fichier.Octets()[42], 1);
    EXPECT_EQ(fichier.Octets()[80 + 42], 1);
    EXPECT_EQ(Lu(a).Importe, 0);
    FluxBaseMemoire tout;
    ModeTransfert = true;
    DevoirsSauver(tout, nullptr);
    ModeTransfert = false;
    EXPECT_EQ(tout.Octets()[42], 0) << "only a list of idents makes a teacher's file";
}

// A teacher's file read into the base: its tests are matched by their creation key. A new one of
// his services is created; one he did not change is paired; one he changed replaces the base's
// where its periods are open and is paired where they are closed; another teacher's is ignored;
// one he deleted goes where its periods are open.
TEST_F(TableDevoirs, FichierProfesseurRelu) {
    const auto dater = [this](uint32_t service, double creation) {
        const uint32_t d = Nouveau(service);
        Devoir m = Lu(d);
        m.DateCreation = creation;
        Aller(d);
        EXPECT_TRUE(ModifierDevoir(m));
        return d;
    };
    const uint32_t e1 = dater(FR, 46001), e2 = dater(FR, 46002), e3 = dater(FR, 46003);
    ASSERT_TRUE(RelationsDevoirServiceTrouver(e3, FR));
    ASSERT_TRUE(ModifierPeriodePrincipaleRelationDevoirService(2));
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 2));
    ASSERT_TRUE(ModifierClotureNoteRelationPeriodeClasse(true));
    const uint32_t i1 = Lu(e1).Ident, i2 = Lu(e2).Ident, i3 = Lu(e3).Ident;

    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t f, uint32_t b) {
        EXPECT_EQ(table, 45);
        paires.push_back({f, b});
    };
    const auto lu = [](uint32_t ident, uint32_t service, double creation, bool modifie, bool supprime) {
        essai::Disque r(80);
        r.U32(0, ident).U32(4, ServiceIdent(service)).Octets(8, DvReel(kDateDv)).Octets(16, {0x00, 0x03});
        r.Octets(30, {0xFE, 0xFF}).Octet(36, supprime).Chaine(43, "Fichier").Octets(64, {0x00, 0x14}).Octet(67, modifie);
        r.Octets(72, DvReel(creation));
        return std::vector<uint8_t>(r);
    };
    std::vector<uint8_t> octets;
    for (const auto& r : {lu(501, FR, 46009, false, false), lu(502, FR, 46001, false, false), lu(503, FR, 46002, true, false),
                          lu(504, FR, 46003, true, false), lu(505, LAT, 46010, true, false), lu(506, FR, 46001, false, true)})
        octets.insert(octets.end(), r.begin(), r.end());
    VersionFichierLu = VersionFichier{6, 0, 0, 0};
    // the file's teacher, connected as the reading of his file connects him
    ProfesseursDefinirTable();
    essai::ProfesseursJusquA(1);
    essai::ConnexionDonnees connexion;
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    ModeTransfert = true;
    DevoirsLusParTransfert = DevoirsCreesParTransfert = 0;
    FluxBaseMemoire flux(octets);
    DevoirsCharger(flux, 6);
    ModeTransfert = false;
    connexion.QuitterModeEnseignant();
    EXPECT_EQ(DevoirsLusParTransfert, 4u) << "his live tests: another teacher's and a deleted one are not counted";
    EXPECT_EQ(DevoirsCreesParTransfert, 2u) << "the new one and the one he changed";

    ASSERT_TRUE(DevoirsTrouverParDateCreation(46009));
    const Devoir nouveau = DevoirEnCours();
    EXPECT_EQ(nouveau.ModificationClient, 1);
    EXPECT_EQ(nouveau.Coefficient, DvNote(3));
    EXPECT_EQ(CommentaireDevoir(nouveau), "Fichier");
    ASSERT_TRUE(DevoirsTrouverParDateCreation(46002));
    const uint32_t remplacant = DevoirEnCours().Ident;
    EXPECT_EQ(DevoirEnCours().ModificationClient, 1) << "the changed test replaced the base's";
    EXPECT_NE(remplacant, i2);
    EXPECT_FALSE(DevoirsTrouverParIdent(i2));
    EXPECT_EQ(Lu(e3).Ident, i3) << "kept: its period is closed";
    EXPECT_FALSE(DevoirsTrouverParIdent(i1)) << "deleted in the file";
    EXPECT_FALSE(DevoirsTrouverParDateCreation(46010)) << "another teacher's test";
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{501, nouveau.Ident}, {502, i1}, {503, remplacant}, {504, i3}}));
}

// ---- the rules of the changes

TEST_F(TableDevoirs, UnDevoirNeufEtLesCommentaires) {
    Devoir vide;
    DevoirInitialiserBuffer(vide);
    EXPECT_EQ(vide.Moyenne, kNoteSansValeur);
    EXPECT_EQ(vide.EstExtraitListe, 1);
    EXPECT_EQ(vide.EstExtraitPeriode, 1);
    EXPECT_EQ(vide.Bareme, 0);
    const uint32_t d = Nouveau(FR, kNoteUn, false, "Un commentaire bien trop long");
    const Devoir n = Lu(d);
    EXPECT_EQ(n.Moyenne, kNoteSansValeur);
    EXPECT_EQ(n.EcartSuperieur, 0);
    EXPECT_EQ(n.EcartInferieur, 0);
    EXPECT_EQ(n.Bareme, kNoteVingt);
    EXPECT_GT(n.DateCreation, 40000.0);
    const struct {
        const char* Cas;
        std::function<bool()> Changer;
    } cas[] = {
        {"creation", [] { return true; }},
        {"comment", [] { return ModifierCommentaireDevoir("Vingt-et-un caracteres!"); }},
        {"dialog", [] {
             return ModifierParametrageDevoir(kNoteUn, false, false, kDateDv, false, "Encore un texte trop long", kNoteVingt, false, {});
         }},
    };
    for (const auto& c : cas) {
        Aller(d);
        EXPECT_TRUE(c.Changer()) << c.Cas;
        EXPECT_EQ(CommentaireDevoir(Lu(d)).size(), 20u) << c.Cas;
    }
    EXPECT_EQ(CommentaireDevoir(Lu(d)), "Encore un texte trop");
    Aller(d);
    EXPECT_FALSE(ModifierCommentaireDevoir("Encore un texte trop long")) << "the same comment once cut";
    EXPECT_FALSE(CreerDevoirSimple(999, kNoteUn, false, kDateDv, false, false, "", kNoteVingt, false)) << "no such service";
    EXPECT_EQ(UniteTableDevoirs().Compteur(), 1u) << "the counter given back";
}

// Every mutator answers False, journals nothing and closes its bracket when it changes nothing:
// the current value, a locked test, a link in a period closed for marks.
TEST_F(TableDevoirs, LesRefusDesMutateurs) {
    const uint32_t libre = Nouveau(MA, DvNote(2)), verrouille = Nouveau(MA, DvNote(2), true);
    const uint32_t ferme = Nouveau(FR, DvNote(2));
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 1));
    ModifierClotureNoteRelationPeriodeClasse(true);
    essai::Journal journal;
    const struct {
        const char* Cas;
        uint32_t Devoir;
        std::function<bool()> Changer;
    } cas[] = {
        {"coefficient unchanged", libre, [] { return ModifierCoefficientDevoir(DvNote(2)); }},
        {"coefficient of a locked test", verrouille, [] { return ModifierCoefficientDevoir(DvNote(3)); }},
        {"coefficient in a closed period", ferme, [] { return ModifierCoefficientDevoir(DvNote(3)); }},
        {"date unchanged", libre, [] { return ModifierDateDevoir(kDateDv); }},
        {"scale unchanged", libre, [] { return ModifierBaremeDevoir(kNoteVingt); }},
        {"lock unchanged", verrouille, [] { return ModifierVerrouillageDevoir(true); }},
        {"optional unchanged", libre, [] { return ModifierFacultatifDevoir(false, false); }},
        {"unknown service", libre, [] { return ModifierNumeroServiceDevoir(999); }},
    };
    for (const auto& c : cas) {
        Aller(c.Devoir);
        const Devoir avant = Lu(c.Devoir);
        EXPECT_FALSE(c.Changer()) << c.Cas;
        EXPECT_EQ(std::memcmp(&avant, &DevoirEnCours(), sizeof avant), 0) << c.Cas;
    }
    EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
    EXPECT_EQ(ProfondeurPileCommandes(), 0);
    Aller(libre);
    EXPECT_TRUE(ModifierCoefficientDevoir(DvNote(3)));
    EXPECT_EQ(Lu(libre).Coefficient, DvNote(3));
}

// Each change is journalled under its own command, inside brackets that all close.
TEST_F(TableDevoirs, ChaqueChangementSousSaCommande) {
    const uint32_t d = Nouveau(MA);
    Noter(d, 2, DvNote(15));
    essai::GardeCrochet<OperationsReseauTables> garde(ReseauTables);
    std::vector<std::string> vus;
    int profondeur = 0;
    ReseauTables.Verrouiller = [&](bool, uint8_t) { return ++profondeur > 0; };
    ReseauTables.Deverrouiller = [&](bool) { --profondeur; };
    ReseauTables.Signaler = [&](uint8_t op, int32_t, uint32_t) {
        std::string pile = std::to_string(op);
        for (uint32_t i = 1; i <= ProfondeurPileCommandes(); ++i) pile += " " + NomCommandeEmpilee(i);
        vus.push_back(pile);
    };
    const struct {
        const char* Cas;
        std::function<void()> Changer;
        std::vector<std::string> Journal;
    } cas[] = {
        {"date", [] { ModifierDateDevoir(kDateDv + 1); }, {"1 CM_MODIFIER_DATE_DEVOIR"}},
        {"coefficient", [] { ModifierCoefficientDevoir(DvNote(3)); },
         {"1 CM_MODIFIER_COEFFICIENT_DEVOIR CM_MODIFIER_RELATION_PROF_METAMATIERE", "1 CM_MODIFIER_COEFFICIENT_DEVOIR"}},
        {"scale: the test, its mark, its mean and its teacher",
         [] { ModifierBaremeDevoir(DvNote(10)); },
         {"1 CM_MODIFIER_BAREME_DEVOIR", "1 CM_MODIFIER_BAREME_DEVOIR CM_MODIFIER_VALEUR_NOTE_D_ELEVE",
          "1 CM_MODIFIER_BAREME_DEVOIR CM_CALCULER_MOYENNE_ET_ECART_TYPE_DEVOIR CM_MODIFIER_DEVOIR",
          "1 CM_MODIFIER_BAREME_DEVOIR CM_CALCULER_MOYENNE_ET_ECART_TYPE_DEVOIR CM_MODIFIER_RELATION_PROF_METAMATIERE"}},
        {"lock", [] { ModifierVerrouillageDevoir(true); }, {"1 CM_MODIFIER_VERROUILLAGE_DEVOIR"}},
        {"comment", [] { ModifierCommentaireDevoir("Bilan"); }, {"1 CM_MODIFIER_COMMENTAIRE_DEVOIR"}},
        {"deletion: the teacher, the link, the mark, the test",
         [] { SupprimerDevoir(); },
         {"1 CM_SUPPRIMER_DEVOIR CM_MODIFIER_RELATION_PROF_METAMATIERE", "2 CM_SUPPRIMER_DEVOIR CM_SUPPRIMER_NOTE_D_ELEVE",
          "2 CM_SUPPRIMER_DEVOIR CM_DETRUIRE_RELATION_DEVOIR_SERVICE", "2 CM_SUPPRIMER_DEVOIR CM_DETRUIRE_DEVOIR"}},
    };
    for (const auto& c : cas) {
        vus.clear();
        Aller(d);
        c.Changer();
        EXPECT_EQ(vus, c.Journal) << c.Cas;
        EXPECT_EQ(profondeur, 0) << c.Cas;
        EXPECT_EQ(ProfondeurPileCommandes(), 0u) << c.Cas;
    }
}

// A change on a test another station deleted while the bracket opened does nothing.
TEST_F(TableDevoirs, UnDevoirSupprimeParUnAutrePoste) {
    const uint32_t d = Nouveau(FR);
    Aller(d);
    essai::GardeCrochet<OperationsReseauTables> garde(ReseauTables);
    bool supprimer = true;
    ReseauTables.Verrouiller = [&](bool, uint8_t) {
        if (supprimer) {
            supprimer = false;
            TPositionSauvee position(UniteTableDevoirs().Table());
            StockageAllerAuRecord(UniteTableDevoirs().Table(), d);
            StockageSupprimerRecord(UniteTableDevoirs().Table());
        }
        return true;
    };
    ReseauTables.Deverrouiller = [](bool) {};
    uint32_t journaux = 0;
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journaux; };
    EXPECT_FALSE(ModifierDateDevoir(kDateDv + 1));
    EXPECT_EQ(journaux, 0u);
    EXPECT_EQ(ProfondeurPileCommandes(), 0);
}

// Lowering the scale lowers the numeric marks above it and leaves the codes; the mean follows;
// back to 20.00 the marks are no longer brought to /20.
TEST_F(TableDevoirs, LeBaremeAbaisseLesNotesAuDessus) {
    const uint32_t d = Nouveau(MA);
    Noter(d, 2, DvNote(15));
    Noter(d, 3, DvNote(8));
    const uint32_t d2 = Nouveau(FR);
    Noter(d2, 1, kNoteAbsent);
    Aller(d);
    ASSERT_TRUE(ModifierRamenerSur20Devoir(true));
    ASSERT_TRUE(ModifierBaremeDevoir(DvNote(10)));
    EXPECT_EQ(NoteDe(d, 2), DvNote(10));
    EXPECT_EQ(NoteDe(d, 3), DvNote(8));
    EXPECT_EQ(Lu(d).Moyenne, DvNote(9));
    EXPECT_EQ(Lu(d).RamenerSur20, 1);
    Aller(d2);
    ASSERT_TRUE(ModifierBaremeDevoir(DvNote(5)));
    EXPECT_EQ(NoteDe(d2, 1), kNoteAbsent);
    Aller(d);
    ASSERT_TRUE(ModifierBaremeDevoir(kNoteVingt));
    EXPECT_EQ(Lu(d).RamenerSur20, 0);
    EXPECT_EQ(NoteDe(d, 2), DvNote(10)) << "raising the scale raises nothing";
}

// Locking a test and changing its coefficient in one validation keeps the old coefficient; the
// periods of the links are set.
TEST_F(TableDevoirs, LaValidationDuDialogue) {
    const uint32_t d = Nouveau(FR, DvNote(2));
    Aller(d);
    EXPECT_TRUE(ModifierParametrageDevoir(DvNote(4), true, true, kDateDv + 3, true, "Bilan", DvNote(10), true, {{FR, 2, 3}}));
    const Devoir n = Lu(d);
    EXPECT_EQ(n.Coefficient, DvNote(2));
    EXPECT_EQ(n.Verrouille, 1);
    EXPECT_EQ(n.Facultatif, 1);
    EXPECT_EQ(n.FacultatifCommeBonus, 1);
    EXPECT_EQ(n.Date, kDateDv + 3);
    EXPECT_EQ(n.Bareme, DvNote(10));
    EXPECT_EQ(n.RamenerSur20, 1);
    ASSERT_TRUE(RelationsDevoirServiceTrouver(d, FR));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodePrincipale, 2u);
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 3u);
}

// The bulk changes give back in the set the tests they changed (for the deletion, those kept).
TEST_F(TableDevoirs, LesOperationsSurUnEnsemble) {
    const uint32_t a = Nouveau(FR), b = Nouveau(MA), verrou = Nouveau(FR, kNoteUn, true);
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 2));
    ModifierClotureNoteRelationPeriodeClasse(true);
    const uint32_t ferme = Nouveau(FR);
    ASSERT_TRUE(RelationsDevoirServiceTrouver(ferme, FR));
    ASSERT_TRUE(ModifierPeriodePrincipaleRelationDevoirService(2));

    const auto ensemble = [](std::vector<uint32_t> v) {
        LongSet s{};
        LongSetInitialiser(s);
        for (uint32_t x : v) LongSetAjouter(x, s);
        return s;
    };
    const auto contenu = [](const LongSet& s) {
        std::vector<uint32_t> v;
        for (uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s[i]);
        return v;
    };
    std::vector<std::string> messages;
    essai::GardeCrochet garde(ControlesDonnees.MessageAvecBoutons);
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& t, uint8_t, uint8_t) {
        messages.push_back(t);
        return 0;
    };

    const struct {
        const char* Cas;
        std::vector<uint32_t> Avant;
        std::function<void(LongSet&)> Operation;
        std::vector<uint32_t> Apres;
    } cas[] = {
        {"lock: a record that does not exist and a locked test are not changed", {a, verrou, 999},
         [](LongSet& s) { ModifierVerrouillageDevoirsDuTableau(s, true); }, {a}},
        {"unlock", {a}, [](LongSet& s) { ModifierVerrouillageDevoirsDuTableau(s, false); }, {a}},
        {"optional: not on a locked test", {a, b, verrou}, [](LongSet& s) { ModifierFacultatifDevoirsDuTableau(s, true, false); },
         {a, b}},
        {"secondary period equal to the main one: the link is left", {a, b, 999},
         [](LongSet& s) { ModifierPeriodeDevoirsDuTableau(s, false, 1); }, {a, b}},
        {"deletion keeps the locked and the closed", {a, verrou, ferme}, [](LongSet& s) { SupprimerDevoirsDuTableau(s); },
         {verrou, ferme}},
    };
    for (const auto& k : cas) {
        LongSet s = ensemble(k.Avant);
        k.Operation(s);
        EXPECT_EQ(contenu(s), k.Apres) << k.Cas;
        LongSetLiberer(s);
    }
    EXPECT_EQ(messages.size(), 2u) << "once per link";
    ASSERT_TRUE(RelationsDevoirServiceTrouver(b, MA));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 0u);
    EXPECT_FALSE(Lu(a).Ident) << "deleted";
    EXPECT_EQ(Lu(b).Facultatif, 1);
    LongSet vide{};
    LongSetInitialiser(vide);
    SupprimerDevoirsDuTableau(vide);
    EXPECT_EQ(vide.Nombre, 0u);
    LongSetLiberer(vide);
}

TEST_F(TableDevoirs, DatesExtremesEtMarquesDeSuppression) {
    EXPECT_EQ(RecupererDatePremierDevoir(), 9223372036854775808.0);
    EXPECT_EQ(RecupererDateDernierDevoir(), 0.0);
    const uint32_t a = Nouveau(FR);
    Nouveau(MA);
    Aller(a);
    ASSERT_TRUE(ModifierDateDevoir(kDateDv + 10));
    EXPECT_EQ(RecupererDatePremierDevoir(), kDateDv);
    EXPECT_EQ(RecupererDateDernierDevoir(), kDateDv + 10);
    Devoir m = Lu(a);
    m.Supprime = 1;
    ASSERT_TRUE(ModifierDevoir(m));
    EXPECT_EQ(DevoirsCompterSupprimes(), 1u);
    EXPECT_TRUE(NotesDonnees.Exclu(a));
    EXPECT_EQ(BaremeDevoirEnTexte(), "/20");
}

// The check asked with a repair: a test without a live link goes; one whose own service is gone
// takes its first link's parent, then the part it is linked to; each gets its link to its service.
TEST_F(TableDevoirs, LaVerificationDeCoherence) {
    const auto creer = [this](uint32_t service, std::vector<LienDevoirSaisi> liens) {
        EXPECT_TRUE(CreerDevoir(service, kNoteUn, false, kDateDv, false, false, "", kNoteVingt, false, liens));
        return NumeroCourant(UniteTableDevoirs());
    };
    const uint32_t sansLien = creer(FR, {});
    const uint32_t orphelin = creer(MA, {{MAE, 1, 0}});
    Devoir m = Lu(orphelin);
    m.Service = 999;
    Aller(orphelin);
    ASSERT_TRUE(ModifierDevoir(m));
    const uint32_t autreLien = creer(FR, {{EPS, 1, 0}});
    const uint32_t groupe = creer(LAT, {{LAT1, 1, 0}});
    DevoirsVerifierCoherence();
    const struct {
        const char* Cas;
        uint32_t Devoir;
        bool Existe;
        uint32_t Service;
        std::vector<uint32_t> Liens;
    } cas[] = {
        {"no live link: deleted", sansLien, false, 0, {}},
        {"own service gone: the part it is linked to", orphelin, true, MAE, {MAE}},
        {"a link to its own service made", autreLien, true, FR, {FR, EPS}},
        {"a group's service linked through its part", groupe, true, LAT, {LAT1}},
    };
    for (const auto& c : cas) {
        const Devoir d = Lu(c.Devoir);
        EXPECT_EQ(d.Ident != 0, c.Existe) << c.Cas;
        if (!c.Existe) continue;
        EXPECT_EQ(d.Service, c.Service) << c.Cas;
        std::vector<uint32_t> liens;
        for (uint32_t s : {FR, LAT, LAT1, MA, MAE, MAO, EPS})
            if (RelationsDevoirServiceTrouver(c.Devoir, s)) liens.push_back(s);
        std::sort(liens.begin(), liens.end());
        std::vector<uint32_t> attendus = c.Liens;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(liens, attendus) << c.Cas;
    }
}

// While a teacher's file is read the check takes back from the tests read each one it deletes and
// clears the mark of a change by the teacher on those it keeps.
TEST_F(TableDevoirs, LaVerificationDUnFichierDeProfesseur) {
    EXPECT_TRUE(CreerDevoir(FR, kNoteUn, false, kDateDv, false, false, "", kNoteVingt, false, {}));
    const uint32_t sansLien = NumeroCourant(UniteTableDevoirs());
    const uint32_t garde = Nouveau(FR);
    Aller(garde);
    ASSERT_TRUE(ModifierModificationClientDevoir(true));
    ModeTransfert = true;
    DevoirsLusParTransfert = 2;
    DevoirsVerifierCoherence();
    ModeTransfert = false;
    EXPECT_EQ(Lu(sansLien).Ident, 0u);
    EXPECT_EQ(DevoirsLusParTransfert, 1u);
    EXPECT_EQ(Lu(garde).ModificationClient, 0);

    // Outside a teacher's file the mark stays and no count moves.
    Aller(garde);
    ASSERT_TRUE(ModifierModificationClientDevoir(true));
    DevoirsVerifierCoherence();
    EXPECT_EQ(Lu(garde).ModificationClient, 1);
    EXPECT_EQ(DevoirsLusParTransfert, 1u);
}

// A base read from its per-table files: below 5.0.0.11 its tests without marks go (the locked ones
// stay); below 6.0.0.0 each gets a creation key; while the layer converts, the coherence check runs.
TEST_F(TableDevoirs, CorrectionsApresLesFichiersParTable) {
    const struct {
        const char* Cas;
        VersionFichier Version;
        bool Conversion;
        bool SansNoteGarde, SansLienGarde, Dates;
    } cas[] = {
        {"5.0.0.10", {5, 0, 0, 10}, false, false, true, true},
        {"5.0.0.11", {5, 0, 0, 11}, false, true, true, true},
        {"6.0.0.0", {6, 0, 0, 0}, false, true, true, false},
        {"6.0.0.0 converted", {6, 0, 0, 0}, true, true, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t note = Nouveau(FR);
        Noter(note, 1, DvNote(12));
        const uint32_t sansNote = Nouveau(FR);
        const uint32_t verrouille = Nouveau(MA, kNoteUn, true);
        EXPECT_TRUE(CreerDevoir(FR, kNoteUn, false, kDateDv, false, false, "", kNoteVingt, false, {}));
        const uint32_t sansLien = NumeroCourant(UniteTableDevoirs());
        Noter(sansLien, 1, DvNote(9));
        for (uint32_t d : {note, sansNote, verrouille, sansLien}) {
            Aller(d);
            Devoir m = DevoirEnCours();
            m.DateCreation = 0;
            ASSERT_TRUE(ModifierDevoir(m));
        }
        VersionFichierLu = c.Version;
        ConversionEnCours = c.Conversion;
        DevoirsCorrigerApresLectureReseau();
        ConversionEnCours = false;
        VersionFichierLu = VersionFichier{};
        EXPECT_NE(Lu(note).Ident, 0u);
        EXPECT_NE(Lu(verrouille).Ident, 0u);
        EXPECT_EQ(Lu(sansNote).Ident != 0, c.SansNoteGarde);
        EXPECT_EQ(Lu(sansLien).Ident != 0, c.SansLienGarde);
        EXPECT_EQ(Lu(note).DateCreation != 0, c.Dates);
        for (uint32_t d : {note, sansNote, verrouille, sansLien})
            if (Lu(d).Ident) SupprimerDevoirParNumero(d);
    }

    // The check of a base opened from its per-table files runs them; a single file read, whose
    // own pass ran them already, does not.
    const bool reseauInactif = ReseauInactif;
    for (const bool inactif : {true, false}) {
        const uint32_t sansNote = Nouveau(FR);
        VersionFichierLu = VersionFichier{5, 0, 0, 10};
        ReseauInactif = inactif;
        VerifierUnitesChargees(false);
        ReseauInactif = reseauInactif;
        VersionFichierLu = VersionFichier{};
        EXPECT_EQ(Lu(sansNote).Ident != 0, inactif);
    }
}

// The head teacher of a class sees a test linked to one of its services, not the others; nobody
// connected (a number below 2) sees none this way.
TEST_F(TableDevoirs, DevoirDUneClasseDuProfPrincipal) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), 2));
    ClasseCourante().ProfPrincipal = 3;
    ClasseCourante().ProfPrincipal2 = 1;
    ASSERT_TRUE(StockageModifierRecord(UniteClasses().Table()));
    const uint32_t fr = Nouveau(FR), ma = Nouveau(MA);
    EXPECT_TRUE(CreerDevoir(FR, kNoteUn, false, kDateDv, false, false, "", kNoteVingt, false, {{FR, 1, 0}, {MAE, 1, 0}}));
    const uint32_t deux = NumeroCourant(UniteTableDevoirs());
    const struct {
        uint32_t Devoir, Connecte;
        bool Attendu;
    } cas[] = {{fr, 3, false}, {ma, 3, true}, {deux, 3, true}, {ma, 1, false}, {ma, 0, false}};
    ProfesseursDefinirTable();
    essai::ProfesseursJusquA(3);
    essai::ConnexionDonnees connexion;
    for (const auto& c : cas) {
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(c.Connecte));
        Aller(c.Devoir);
        EXPECT_EQ(DevoirEstDUneClasseDuProfPrincipalConnecte(), c.Attendu) << c.Devoir << " " << c.Connecte;
        EXPECT_EQ(NumeroCourant(UniteTableDevoirs()), c.Devoir);
    }
}

// A teacher's review of his tests: each once, those made since the ident the base recorded, those
// he changed below it; the tests marked deleted are counted over the whole table.
TEST_F(TableDevoirs, BilanDesDevoirsDUnProfesseur) {
    if (!UniteProfesseurs().Table()) UniteProfesseurs().DefinirTable();
    while (UniteProfesseurs().Compter() < 2) ASSERT_TRUE(CreerProfesseur("PROF" + std::to_string(UniteProfesseurs().Compter()), "A"));
    const uint32_t a = Nouveau(FR), b = Nouveau(MA), c = Nouveau(LAT1);
    const uint32_t reference = Lu(b).Ident;
    const uint32_t d = Nouveau(FR), e = Nouveau(FR), f = Nouveau(LAT1);
    const auto marquer = [](uint32_t devoir, bool modifie, bool supprime) {
        Aller(devoir);
        Devoir m = DevoirEnCours();
        m.ModificationClient = modifie;
        m.Supprime = supprime;
        ASSERT_TRUE(ModifierDevoir(m));
    };
    marquer(a, true, false);
    marquer(c, true, false);
    marquer(d, true, false);
    marquer(e, false, true);
    marquer(f, false, true);
    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    FichierBaseDonnees.IdentReferenceFichier = [reference](int emplacement) { return emplacement == 42 ? reference : 0u; };
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), 1));
    BilanDevoirs bilan{9, 9, 9, 9};
    ProfesseurBilanDevoirs(bilan);
    EXPECT_EQ(bilan.Devoirs, 3u) << "a, b and d; e is marked deleted";
    EXPECT_EQ(bilan.Nouveaux, 1u) << "d";
    EXPECT_EQ(bilan.Modifies, 1u) << "a; d is new";
    EXPECT_EQ(bilan.Supprimes, 2u) << "e and another teacher's f";
    EXPECT_EQ(ProfesseurCompterDevoirs(), bilan.Devoirs);

    // Without a recorded ident every test of his is new.
    FichierBaseDonnees.IdentReferenceFichier = [](int) { return 0u; };
    ProfesseurBilanDevoirs(bilan);
    EXPECT_EQ(bilan.Nouveaux, 3u);
    EXPECT_EQ(bilan.Modifies, 0u);
}

// The walk of a group passes each test once; the queries over a test's marks, the latest date not
// after a limit, and the walks of the tests in the selected period.
TEST_F(TableDevoirs, ParcoursEtQuestions) {
    const uint32_t fr = Nouveau(FR), ma = Nouveau(MA), lat = Nouveau(LAT1), mae = Nouveau(MAE);
    Aller(lat);
    ASSERT_TRUE(ModifierDateDevoir(kDateDv + 20));
    const auto vus = [](const std::function<bool(RappelDevoir, void*)>& parcours) {
        std::vector<uint32_t> v;
        parcours(
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteTableDevoirs()));
                return false;
            },
            &v);
        std::sort(v.begin(), v.end());
        return v;
    };
    ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), latin));
    EXPECT_EQ(vus(GroupeParcourirDevoirs), (std::vector<uint32_t>{lat})) << "the group's services, once";
    EXPECT_EQ(RecupererDateDernierDevoirGroupe(latin, kAucuneNoteApres), kDateDv + 20);
    EXPECT_EQ(RecupererDateDernierDevoirGroupe(latin, kDateDv + 19), 0.0);

    Noter(ma, 2, DvNote(8));
    Noter(ma, 3, DvNote(14));
    Noter(ma, 1, kNoteAbsent);
    Aller(ma);
    EXPECT_EQ(DevoirPlusHauteNote(), DvNote(14));
    EXPECT_EQ(DevoirPlusBasseNote(), DvNote(8));
    EXPECT_EQ(DevoirMediane(), DvNote(11));

    // The tests in the selected period first, the listed ones first among them.
    for (uint32_t d : {fr, ma, lat, mae}) {
        Aller(d);
        ASSERT_TRUE(ModifierEstExtraitPeriodeDevoir(d != lat));
        ASSERT_TRUE(ModifierEstExtraitListeDevoir(d == mae));
    }
    std::vector<uint32_t> ordre;
    DevoirsParcourirExtraits(
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteTableDevoirs()));
            return false;
        },
        &ordre);
    ASSERT_EQ(ordre.size(), 3u);
    EXPECT_EQ(ordre.front(), mae);
    EXPECT_EQ(vus(DevoirsParcourirExtraitsParNumero), (std::vector<uint32_t>{fr, ma, mae}));
}

// The deletion that spares closed periods: the open link goes with its class's marks, the closed
// one and its marks stay, and the test stays while a link is left.
TEST_F(TableDevoirs, SuppressionQuiEpargneLesPeriodesCloses) {
    const uint32_t d = Nouveau(FR, DvNote(2));
    ASSERT_TRUE(CreerRelationDevoirService(d, MA, 2, 0));
    Noter(d, 1, DvNote(10));
    Noter(d, 2, DvNote(16));
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(2, 2));
    ModifierClotureNoteRelationPeriodeClasse(true);
    Aller(d);
    bool supprime = true;
    SupprimerDevoirSiPossible(supprime);
    EXPECT_FALSE(supprime);
    EXPECT_FALSE(RelationsDevoirServiceTrouver(d, FR));
    EXPECT_TRUE(RelationsDevoirServiceTrouver(d, MA));
    EXPECT_EQ(NoteDe(d, 1), kNoteSansValeurEncore);
    EXPECT_EQ(NoteDe(d, 2), DvNote(16));
    EXPECT_EQ(Lu(d).Moyenne, DvNote(16));
    const auto tenues = Releve();
    RelationsProfMetaMatiereRecalculer();
    EXPECT_EQ(tenues, Releve());
    EXPECT_EQ(tenues.size(), 1u);

    ASSERT_TRUE(RelationsPeriodeClasseTrouver(2, 2));
    ModifierClotureNoteRelationPeriodeClasse(false);
    Aller(d);
    SupprimerDevoirSiPossible(supprime);
    EXPECT_TRUE(supprime);
    EXPECT_EQ(Lu(d).Ident, 0u);
    EXPECT_EQ(NotesDEleveNombre(), 0u);
    EXPECT_TRUE(Releve().empty());
}

// ---- the statistics

// A test whose marks are all codes has no numeric mean and adds nothing to its teacher.
TEST_F(TableDevoirs, DesNotesToutesAbsentesNeComptentPas) {
    const uint32_t d = Nouveau(MA, DvNote(2));
    Noter(d, 2, kNoteAbsent);
    Noter(d, 3, kNoteAbsent);
    EXPECT_FALSE(NoteEstNumerique(Lu(d).Moyenne));
    EXPECT_TRUE(Releve().empty());
    Noter(d, 2, DvNote(12));
    Noter(d, 3, DvNote(14));
    EXPECT_EQ(Lu(d).Moyenne, DvNote(13));
    EXPECT_EQ(Lu(d).EcartSuperieur, DvNote(1));
    EXPECT_EQ(Lu(d).EcartInferieur, DvNote(1));
    EXPECT_EQ(Releve().size(), 1u);
    Aller(d);
    ASSERT_TRUE(SupprimerDevoir());
    EXPECT_TRUE(Releve().empty()) << "the deleted test's contribution leaves with it";
    EXPECT_EQ(NotesDEleveNombre(), 0u);
    EXPECT_EQ(RelationsDevoirServiceCompter(), 0u);
}

// A few hundred marks, coefficients, scales and deletions at random over tests of three teachers:
// the statistics kept change by change equal those made again from the tests.
TEST_F(TableDevoirs, LesStatistiquesTenuesEgalentLaReconstruction) {
    std::mt19937 hasard(20261216);
    const uint32_t services[] = {FR, MA, LAT1, EPS};
    const uint32_t eleves[] = {1, 2, 3};
    std::vector<uint32_t> devoirs;
    const auto tirer = [&](uint32_t n) { return uint32_t(hasard() % n); };
    for (int pas = 0; pas < 400; ++pas) {
        const uint32_t choix = tirer(20);
        if (devoirs.empty() || choix == 0) {
            devoirs.push_back(Nouveau(services[tirer(4)], TNote(64 * (1 + tirer(16)))));
            continue;
        }
        const uint32_t d = devoirs[tirer(uint32_t(devoirs.size()))];
        if (choix < 14) {
            const uint32_t v = tirer(26);
            Noter(d, eleves[tirer(3)], v < 20 ? DvNote(v, tirer(4) * 25) : v == 20 ? DvNote(20) : v == 21 ? kNoteAbsent : v == 22 ? kNoteDispense
                                                                       : kNoteSansValeurEncore);
        } else if (choix < 17) {
            Aller(d);
            ModifierCoefficientDevoir(TNote(64 * (1 + tirer(16))));
        } else if (choix < 19) {
            Aller(d);
            ModifierBaremeDevoir(DvNote(5 + tirer(16)));
        } else {
            Aller(d);
            ASSERT_TRUE(SupprimerDevoir());
            devoirs.erase(std::find(devoirs.begin(), devoirs.end(), d));
        }
        if (pas % 50 == 49) {
            const auto tenues = Releve();
            RelationsProfMetaMatiereRecalculer();
            ASSERT_EQ(tenues, Releve()) << "step " << pas;
        }
    }
    for (uint32_t d : devoirs) EXPECT_EQ(Lu(d).Moyenne, StatistiquesDevoirDepuisNotes(d).Moyenne);
    EXPECT_FALSE(Releve().empty()) << "the walk left statistics to compare";
}

} // namespace
