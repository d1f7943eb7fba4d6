// The pupils' absences: every disk layout read and the current one written, walks whose callback
// deletes, the refusals that change nothing, and what the other tables ask of the absences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/AdministrationPourDonnees.h"
#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

// A record of a table whatever it is (a placeholder while its unit is not built): its number.
uint32_t abeCreerBrut(const char* tag) {
    TUniteTable& u = *UniteParTag(tag);
    std::vector<uint8_t> r(u.Description().TailleMemoire, 0);
    EXPECT_TRUE(u.Creer(r.data(), u.Commande(1, 0))) << tag;
    return StockageNumeroRecordCourant(u.Table());
}

uint32_t abeIdent(const char* tag, uint32_t numero) {
    TUniteTable& u = *UniteParTag(tag);
    TPositionSauvee p(u.Table());
    return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
}

std::string abeTexte(const Absence& a) {
    std::ostringstream s;
    s << a.PlaceDebut << '-' << a.PlaceFin << " e" << a.Eleve << " m" << a.Motif << " dj" << a.DJBulletin << " f"
      << int(a.CauseSante) << int(a.Recevable) << int(a.HorsEtablissement) << int(a.Regle) << " l" << a.LettreType << '/'
      << a.LettreTypeEntreprise << " ech" << a.DateEcheance << " sel" << int(a.Selection) << int(a.SelectionEntreprise)
      << int(a.SelectionSMS) << " sms" << a.SMSType << " '" << a.CodeEtablissement.Texte() << "' p" << a.Professeur;
    return s.str();
}

class Absences_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        eleve = abeEleve("DURAND");
        autre = abeEleve("MARTIN");
        motif = abeCreerBrut(".MOS");
        lettre = abeCreerBrut(".LTY");
        lettre2 = abeCreerBrut(".LTY");
        ASSERT_TRUE(CreerSMSType("Absence", 1, 0, "absent"));
        sms = StockageNumeroRecordCourant(UniteSMSTypes().Table());
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        ConversionEnCours = false;
        ModeTransfert = false;
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    static uint32_t abeEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static bool AllerEleve(uint32_t n) { return StockageAllerAuRecord(UniteEleves().Table(), n); }
    static uint32_t NumeroAbsence() { return StockageNumeroRecordCourant(UniteAbsences().Table()); }
    // The starts of the current pupil's absences, by start.
    static std::vector<uint32_t> Debuts() {
        std::vector<uint32_t> v;
        EleveParcourirAbsences(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(AbsenceCourante().PlaceDebut);
                return false;
            },
            &v);
        return v;
    }
    uint32_t eleve = 0, autre = 0, motif = 0, lettre = 0, lettre2 = 0, sms = 0, professeur = 0;
};

// ---- Disk layouts

// A disk record of the given size with the six leading fields that every layout shares.
struct abeDisque {
    std::vector<uint8_t> o;
    explicit abeDisque(size_t taille) : o(taille, 0) {}
    abeDisque& U32(size_t pos, uint32_t v) {
        EcrireU32(v, &o[pos]);
        return *this;
    }
    abeDisque& U8(size_t pos, uint8_t v) {
        o[pos] = v;
        return *this;
    }
    abeDisque& Reel(size_t pos, double v) {
        EcrireDouble(v, &o[pos]);
        return *this;
    }
    abeDisque& Code(size_t pos, const std::string& c) {
        o[pos] = uint8_t(c.size());
        std::memcpy(&o[pos + 1], c.data(), c.size());
        return *this;
    }
};

struct abeCas {
    const char* Nom;
    VersionFichier Version;
    bool FichierTable;
    std::vector<uint8_t> Octets;
    std::string Attendu;
};

TEST_F(Absences_, ChaqueDispositionLue) {
    const uint32_t ie = abeIdent(".ELE", autre), im = abeIdent(".MOS", motif), il = abeIdent(".LTY", lettre),
                   il2 = abeIdent(".LTY", lettre2), is = abeIdent(".STY", sms);
    auto six = [&](size_t taille) {
        abeDisque d(taille);
        d.U32(0, 7).U32(4, 100).U32(8, 0xFFFFFFFF).U32(12, ie).U32(16, im).U32(20, 250);
        return d;
    };
    const std::string tete = "100-4294967295 e" + std::to_string(autre) + " m" + std::to_string(motif) + " dj250";
    const std::string l = std::to_string(lettre), s = std::to_string(sms);
    // Byte 25 of the oldest base layouts and byte 26 of 6.x mean nothing: set, they change nothing.
    const abeCas cas[] = {
        {"base 28", {3, 0, 0, 0}, false, six(28).U8(24, 1).U8(25, 1).U8(26, 0).o,
         tete + " f1000 l0/0 ech0 sel000 sms0 '' p0"},
        {"base 28 recevable", {3, 5, 0, 0}, false, six(28).U8(26, 1).o, tete + " f0110 l0/0 ech0 sel000 sms0 '' p0"},
        {"base 32", {4, 0, 0, 0}, false, six(32).U8(26, 1).U8(28, 1).o, tete + " f0111 l0/0 ech0 sel000 sms0 '' p0"},
        {"base 56", {5, 0, 1, 0}, false, six(56).U8(28, 1).U32(32, il).U32(36, il2).Reel(40, 1.0).U8(48, 1).o,
         tete + " f0001 l" + l + "/0 ech1 sel100 sms0 '' p0"},
        {"base 64 SMS", {5, 0, 3, 0}, false, six(64).U32(32, il).Reel(40, 2.5).U32(52, is).o,
         tete + " f0000 l" + l + "/0 ech2.5 sel000 sms" + s + " '' p0"},
        {"base 64 code", {6, 0, 0, 0}, false,
         six(64).U8(24, 1).U8(25, 1).U8(26, 0).U8(27, 1).U32(28, il).Reel(32, 1.0).U8(40, 1).U32(44, is).U8(48, 1).Code(49, "0750001A").o,
         tete + " f1111 l" + l + "/0 ech1 sel100 sms" + s + " '0750001A' p0"},
        {"base 64 code, byte 26", {8, 0, 0, 0}, false, six(64).U8(26, 1).o, tete + " f0000 l0/0 ech0 sel000 sms0 '' p0"},
        {"table 32", {4, 0, 0, 0}, true, six(32).U8(24, 1).U8(26, 1).U8(27, 0).U8(28, 1).o,
         tete + " f1101 l0/0 ech0 sel000 sms0 '' p0"},
        {"table 56", {5, 0, 1, 0}, true, six(56).U8(27, 1).U32(32, il).Reel(40, 1.0).U8(48, 1).o,
         tete + " f0010 l" + l + "/0 ech0 sel000 sms0 '' p0"},
        {"table 64 SMS", {5, 0, 3, 0}, true, six(64).U32(32, il).U32(52, is).U8(56, 1).o,
         tete + " f0000 l" + l + "/0 ech0 sel001 sms" + s + " '' p0"},
        {"table 64 code", {6, 0, 0, 0}, true,
         six(64).U8(24, 1).U8(25, 0).U8(26, 1).U8(27, 1).U32(28, il).Reel(32, 1.0).U8(40, 1).U32(44, is).U8(48, 1).Code(49, "0750001A").o,
         tete + " f1011 l" + l + "/0 ech1 sel101 sms" + s + " '0750001A' p0"},
    };
    for (const abeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        VersionFichierLu = c.Version;
        Absence r{};
        if (c.FichierTable) {
            ReseauLibererRegistre();
            ConversionEnCours = true;
            AbsencesDeclarerTable();
            const DescripteurTable* e = ReseauEntree(UniteAbsences().IndexRegistre());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->TailleDisque, int32_t(c.Octets.size()));
            EXPECT_EQ(e->Tag, ".ABE");
            ASSERT_TRUE(AbsencesConvertirDepuisDisque(c.Octets.data(), &r, 9, 1));
            EXPECT_EQ(r.CleFichier, 9);
            ConversionEnCours = false;
        } else {
            AbsencesDefinirTable();
            FluxBaseMemoire flux(c.Octets);
            AbsencesCharger(flux, 1);
            ASSERT_EQ(AbsencesNombre(), 1u);
            ASSERT_TRUE(AbsencesTrouverParIdent(7));
            r = AbsenceCourante();
        }
        EXPECT_EQ(r.Ident, 7u);
        EXPECT_EQ(abeTexte(r), c.Attendu);
    }
    // Outside a conversion the per-table file holds the current layout whatever the version read.
    ReseauLibererRegistre();
    VersionFichierLu = {6, 0, 0, 0};
    AbsencesDeclarerTable();
    const DescripteurTable* e = ReseauEntree(UniteAbsences().IndexRegistre());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TailleDisque, 72);
}

// The current layout, read and written back byte for byte; idents that are nowhere become 0.
TEST_F(Absences_, DispositionCouranteLueEtEcrite) {
    abeDisque d(72);
    d.U32(0, 7).U32(4, 100).U32(8, 0xFFFFFFFF).U32(12, abeIdent(".ELE", autre)).U32(16, abeIdent(".MOS", motif));
    d.U32(20, uint32_t(-1)).U8(24, 1).U8(25, 0).U8(26, 1).U8(27, 1).U32(28, abeIdent(".LTY", lettre)).Reel(32, 1.0);
    d.U8(40, 1).U32(44, abeIdent(".STY", sms)).U8(48, 1).Code(49, "0750001A").U32(60, abeIdent(".PRO", professeur));
    d.U32(64, abeIdent(".LTY", lettre2)).U8(68, 1);
    FluxBaseMemoire flux(d.o);
    AbsencesCharger(flux, 1);
    ASSERT_TRUE(AbsencesTrouverParIdent(7));
    EXPECT_EQ(abeTexte(AbsenceCourante()), "100-4294967295 e" + std::to_string(autre) + " m" + std::to_string(motif) + " dj-1 f1011 l" +
                                              std::to_string(lettre) + "/" + std::to_string(lettre2) + " ech1 sel111 sms" +
                                              std::to_string(sms) + " '0750001A' p" + std::to_string(professeur));
    EXPECT_TRUE(AbsenceEstOuverte());
    FluxBaseMemoire ecrit;
    AbsencesEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), d.o);
    // The per-table file's writer gives the same bytes, with its file key kept in the record.
    std::vector<uint8_t> disque(72, 0xEE);
    ASSERT_TRUE(AbsencesConvertirVersDisque(&AbsenceCourante(), disque.data(), 3, 1));
    EXPECT_EQ(disque, d.o);

    // Idents that no table holds any more.
    abeDisque perdu(72);
    perdu.U32(0, 8).U32(4, 5).U32(8, 6).U32(12, 999).U32(16, 999).U32(28, 999).U32(44, 999).U32(60, 999).U32(64, 999);
    FluxBaseMemoire flux2(perdu.o);
    AbsencesCharger(flux2, 1);
    ASSERT_TRUE(AbsencesTrouverParIdent(8));
    EXPECT_EQ(abeTexte(AbsenceCourante()), "5-6 e0 m0 dj0 f0000 l0/0 ech0 sel000 sms0 '' p0");
}

// A record cut short fails the load with a French message and adds nothing; so does a second
// absence of a pupil at one start, and a size no version knows.
TEST_F(Absences_, LecturesRefusees) {
    AbsenceCreer(eleve, 0, 10, 12, 0);
    const uint32_t avant = AbsencesNombre();
    abeDisque d(72);
    d.U32(0, 50).U32(4, 10).U32(8, 11).U32(12, abeIdent(".ELE", eleve));
    std::vector<uint8_t> court(d.o.begin(), d.o.begin() + 40);
    FluxBaseMemoire tronque(court);
    try {
        AbsencesCharger(tronque, 1);
        ADD_FAILURE() << "a record cut short is read";
    } catch (const EChargementBase& e) {
        EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(AbsencesNombre(), avant);
    FluxBaseMemoire doublon(d.o);
    EXPECT_THROW(AbsencesCharger(doublon, 1), EChargementBase) << "same pupil, same start";
    EXPECT_EQ(AbsencesNombre(), avant);
}

// ---- Walks

TEST_F(Absences_, ParcoursQuiSupprimeLAbsenceCourante) {
    ASSERT_TRUE(AllerEleve(eleve));
    for (uint32_t debut : {40u, 10u, 30u, 20u}) ASSERT_TRUE(AbsenceCreer(eleve, 0, debut, debut + 2, 0));
    ASSERT_TRUE(AbsenceCreer(autre, 0, 15, 16, 0));
    EXPECT_EQ(Debuts(), (std::vector<uint32_t>{10, 20, 30, 40}));

    // The pupil's walk, by start: each deleted as it is visited, every one visited once.
    std::vector<uint32_t> vus;
    EleveParcourirAbsences(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(AbsenceCourante().PlaceDebut);
            return !AbsenceSupprimer();
        },
        &vus);
    EXPECT_EQ(vus, (std::vector<uint32_t>{10, 20, 30, 40}));
    EXPECT_EQ(AbsencesNombre(), 1u) << "the other pupil's stays";

    // The walk of every absence: a callback that deletes the current one and the one after it still
    // visits each remaining absence once, and stops at the first True.
    for (uint32_t debut : {10u, 20u, 30u}) ASSERT_TRUE(AbsenceCreer(eleve, 0, debut, debut, 0));
    struct Etat {
        std::vector<uint32_t> vus;
    } etat;
    AbsencesParcourir(
        [](void* d) {
            auto& e = *static_cast<Etat*>(d);
            e.vus.push_back(AbsenceCourante().PlaceDebut);
            const uint32_t suivant = AbsenceCourante().PlaceDebut == 10 ? 20 : 0;
            EXPECT_TRUE(AbsenceSupprimer());
            if (suivant) {
                // the next of the same pupil goes too: it is not visited
                EXPECT_TRUE(EleveParcourirAbsences([](void*) { return AbsenceCourante().PlaceDebut == 20 && AbsenceSupprimer(); }, nullptr));
            }
            return false;
        },
        &etat);
    std::sort(etat.vus.begin(), etat.vus.end());
    EXPECT_EQ(etat.vus, (std::vector<uint32_t>{10, 15, 30}));
    EXPECT_EQ(AbsencesNombre(), 0u);

    for (uint32_t debut : {10u, 20u, 30u}) ASSERT_TRUE(AbsenceCreer(eleve, 0, debut, debut, 0));
    int appels = 0;
    EXPECT_TRUE(EleveParcourirAbsences([](void* d) { return ++*static_cast<int*>(d) == 2; }, &appels));
    EXPECT_EQ(appels, 2);
}

// A class's walk: the absences of its pupils over the dates, pupil after pupil, each once though the
// callback deletes it; a pupil out of the class is not walked.
TEST_F(Absences_, ParcoursDeLaClasse) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    const uint32_t troisieme = abeEleve("PETIT");
    ASSERT_TRUE(CreerRelationClasseEleve(classe, autre, 46000, 46100));
    ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, 46050, 46300));
    ASSERT_TRUE(CreerRelationClasseEleve(classe, troisieme, 46200, 46300));
    for (uint32_t e : {eleve, autre, troisieme})
        for (uint32_t debut : {10u, 20u}) ASSERT_TRUE(AbsenceCreer(e, 0, debut, debut, 0));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    std::vector<uint32_t> vus;
    ClasseParcourirAbsences(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(AbsenceCourante().Eleve * 100 + AbsenceCourante().PlaceDebut);
            return !AbsenceSupprimer();
        },
        &vus, 46000, 46150);
    EXPECT_EQ(vus, (std::vector<uint32_t>{eleve * 100 + 10, eleve * 100 + 20, autre * 100 + 10, autre * 100 + 20}));
    EXPECT_EQ(AbsencesNombre(), 2u);
}

TEST_F(Absences_, AbsencesEntrePlacesEtOuvertes) {
    ASSERT_TRUE(AllerEleve(eleve));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 10, 12, 0));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 4000000000u, 0xFFFFFFFFu, 0));
    struct Cas {
        uint32_t De, A;
        bool Absent;
    } cas[] = {{0, 9, false}, {0, 10, true}, {12, 20, true}, {13, 100, false}, {3999999999u, 3999999999u, false},
               {4000000000u, 4000000000u, false}, {0xFFFFFFFEu, 0xFFFFFFFFu, false}};
    // An open absence ends at the last worked place before now: without a school year there is none,
    // and the one starting far later covers no place yet.
    for (const Cas& c : cas) EXPECT_EQ(EleveEstAbsentEntrePlaces(c.De, c.A), c.Absent) << c.De << "-" << c.A;
    // Places are unsigned: the open absence, starting beyond 2^31, is the last one.
    EXPECT_EQ(EleveDebutDerniereAbsence(), 4000000000u);
    ASSERT_TRUE(EleveAbsenceOuverte());
    EXPECT_EQ(AbsenceCourante().PlaceDebut, 4000000000u);
    ASSERT_TRUE(AbsenceModifierPlaceFin(4000000003u));
    EXPECT_FALSE(EleveAbsenceOuverte());
    ASSERT_TRUE(AllerEleve(autre));
    EXPECT_EQ(EleveDerniereAbsence(), 0u);
    EXPECT_EQ(EleveDebutDerniereAbsence(), 0u);
}

// ---- Creation and changes

// Each refusal answers False and leaves the table, the record and the ident counter as they were.
TEST_F(Absences_, RefusSansChangement) {
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 10, 12, professeur));
    const uint32_t numero = NumeroAbsence();
    const Absence avant = AbsenceCourante();
    struct Cas {
        const char* Nom;
        std::function<bool()> Essai;
    } cas[] = {
        {"same pupil, same start", [&] { return AbsenceCreer(eleve, 0, 10, 20, 0); }},
        {"no pupil", [&] { return AbsenceCreer(0, 0, 50, 60, 0); }},
        {"unknown pupil", [&] { return AbsenceCreer(999, 0, 50, 60, 0); }},
        {"unknown reason", [&] { return AbsenceCreer(autre, 999, 50, 60, 0); }},
        {"unknown reason set", [&] { return AbsenceModifierMotif(999, false); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t compteur = UniteAbsences().Compteur();
        essai::Journal journal;
        ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), numero));
        EXPECT_FALSE(c.Essai());
        EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
        EXPECT_EQ(journal.Texte().find('M'), std::string::npos) << journal.Texte();
        EXPECT_EQ(UniteAbsences().Compteur(), compteur);
        EXPECT_EQ(AbsencesNombre(), 1u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), numero));
        EXPECT_EQ(abeTexte(AbsenceCourante()), abeTexte(avant));
    }
}

TEST_F(Absences_, CreationEtChangementsJournalises) {
    {
        essai::Journal journal;
        ASSERT_TRUE(AbsenceCreer(eleve, 0, 10, 0xFFFFFFFF, professeur));
        // The report-card half-days are counted once the record is in, and stored as a change; then
        // its empty follow-up is made, all in one bracket.
        EXPECT_EQ(journal.Texte(), "V1 V2 S0/0:n0 M D2 V2 S1/0:n0 M D2 V2 S0/0:n0 M D2 D1 |");
    }
    const Absence& a = AbsenceCourante();
    EXPECT_EQ(a.Ident, 1u);
    EXPECT_EQ(a.Professeur, professeur);
    EXPECT_EQ(a.DJBulletin, 0) << "no worked place without a school year";
    EXPECT_EQ(a.HorsEtablissement, 1);
    EXPECT_EQ(a.DateEcheance, 0.0);
    {
        essai::Journal journal;
        ASSERT_TRUE(AbsenceModifierPlaceFin(17));
        EXPECT_EQ(journal.Texte(), "V1 S1/0:n0 M D1 |");
    }
    EXPECT_EQ(AbsenceCourante().PlaceFin, 17u);
    ASSERT_TRUE(AbsenceModifierReglement(true));
    ASSERT_TRUE(AbsenceModifierRecevabilite(true));
    ASSERT_TRUE(AbsenceModifierDJBulletin(150));
    ASSERT_TRUE(AbsenceModifierPublipostage(lettre, true, 46000));
    EXPECT_EQ(abeTexte(AbsenceCourante()),
              "10-17 e" + std::to_string(eleve) + " m0 dj150 f0111 l" + std::to_string(lettre) + "/0 ech46000 sel100 sms0 '' p" +
                  std::to_string(professeur));
    // Reason 0: only the due date is cleared.
    ASSERT_TRUE(AbsenceModifierMotif(0, false));
    EXPECT_EQ(AbsenceCourante().DateEcheance, 0.0);
    EXPECT_EQ(AbsenceCourante().LettreType, lettre);
    EXPECT_EQ(AbsenceCourante().Recevable, 1);
}

// Without a reason a new absence takes the parameters' letter template (due at once) and, for a
// pupil with a guardian accepting SMS only, their SMS type.
TEST_F(Absences_, ModelesDesParametresSansMotif) {
    essai::GardeCrochet<AdministrationPourDonnees> garde{AdministrationDonnees};
    const uint32_t il = abeIdent(".LTY", lettre), is = abeIdent(".STY", sms);
    AdministrationDonnees.LettreTypeAbsenceDeMotifInconnu = [=] { return il; };
    AdministrationDonnees.SMSTypeAbsenceDeMotifInconnu = [=] { return is; };
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 10, 12, 0));
    EXPECT_EQ(AbsenceCourante().LettreType, lettre);
    EXPECT_EQ(AbsenceCourante().DateEcheance, 1.0);
    EXPECT_EQ(AbsenceCourante().SMSType, 0u) << "no guardian accepts SMS";
    AdministrationDonnees.LettreTypeAbsenceDeMotifInconnu = [] { return 999u; };
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 20, 22, 0));
    EXPECT_EQ(AbsenceCourante().LettreType, 0u) << "a template that is gone";
    EXPECT_EQ(AbsenceCourante().DateEcheance, 0.0);
}

// A pupil leaving on a day: his absences are cut at that day's last place, those starting later
// go; a date out of the school year changes nothing. The day's walk sees the day's starts only.
TEST_F(Absences_, CoupeesALaSortie) {
    essai::GardeCrochet<FichierBasePourTables> entete{FichierBaseTables};
    CalendrierBase calendrier;
    calendrier.PremierJour = EncoderDate(2026, 9, 1);
    calendrier.DernierJour = EncoderDate(2027, 7, 4);
    GrilleLibelles grille;
    std::vector<LibellePlace> debut{1}, fin{1};
    grille.PlacesParHeure = 1;
    grille.PlacesParJour = 4;
    grille.HeuresParJour = 4;
    grille.PremierePlaceApresMidi = 2;
    grille.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
    grille.Debut = &debut;
    grille.Fin = &fin;
    FichierBaseTables.LireCalendrier = [&] { return calendrier; };
    FichierBaseTables.GrilleHeures = [&] { return grille; };
    FixerOrigineGrille(0);
    CreerLibellesHeures();
    ConstruireLibellesHeures(8 / 24.0);
    const double jour = calendrier.PremierJour + 7;
    const uint32_t p = ConvertirDateEnPlace(jour);
    ASSERT_EQ(ConvertirPlaceEnDate(p), jour);
    struct Cas {
        uint32_t Debut, Fin;
    } cas[] = {{p - 8, p - 6}, {p - 4, kPlaceOuverte}, {p + 1, p + 2}, {p + 2, p + 9}, {p + 4, p + 5}};
    for (const Cas& c : cas) ASSERT_TRUE(AbsenceCreer(eleve, 0, c.Debut, c.Fin, 0));
    ASSERT_TRUE(AbsenceCreer(autre, 0, p + 4, kPlaceOuverte, 0));
    ASSERT_TRUE(AllerEleve(eleve));
    auto etat = [] {
        std::string t;
        EleveParcourirAbsences(
            [](void* d) {
                *static_cast<std::string*>(d) += std::to_string(AbsenceCourante().PlaceDebut) + "-" +
                                                  std::to_string(AbsenceCourante().PlaceFin) + " ";
                return false;
            },
            &t);
        return t;
    };
    const std::string avant = etat();
    ASSERT_TRUE(VieScolaireDonnees.TronquerAbsencesApres);
    VieScolaireDonnees.TronquerAbsencesApres(eleve, calendrier.PremierJour - 1);
    EXPECT_EQ(etat(), avant) << "before the school year";
    auto du = [&](double date) {
        uint32_t n = 0;
        EleveParcourirAbsencesDuJour([](void* d) { return ++*static_cast<uint32_t*>(d), false; }, &n, date);
        return n;
    };
    EXPECT_EQ(du(jour), 2u);
    EXPECT_EQ(du(jour + 1), 1u);
    EXPECT_EQ(du(calendrier.PremierJour - 7), 0u);
    VieScolaireDonnees.TronquerAbsencesApres(eleve, jour);
    auto texte = [](uint32_t a, uint32_t b) { return std::to_string(a) + "-" + std::to_string(b) + " "; };
    EXPECT_EQ(etat(), texte(p - 8, p - 6) + texte(p - 4, p + 3) + texte(p + 1, p + 2) + texte(p + 2, p + 3));
    // The pupils panel's count of absences over whole days.
    ASSERT_TRUE(VieScolaireDonnees.CompterEvenements);
    EXPECT_EQ(VieScolaireDonnees.CompterEvenements(1, jour, jour), 3u);
    EXPECT_EQ(VieScolaireDonnees.CompterEvenements(1, jour - 2, jour - 2), 1u);
    EXPECT_EQ(VieScolaireDonnees.CompterEvenements(1, jour - 2, jour - 1), 2u);
    EXPECT_EQ(VieScolaireDonnees.CompterEvenements(1, calendrier.PremierJour - 60, calendrier.PremierJour - 50), 0u);
    EXPECT_EQ(VieScolaireDonnees.CompterEvenements(2, jour, jour), 0u);
    ASSERT_TRUE(AllerEleve(autre));
    ASSERT_TRUE(EleveAbsenceOuverte()) << "the other pupil's stays open";
    const std::string a = TraduireCle("EcnAffGrilleAbsRetEleveA");
    EXPECT_EQ(AbsenceTextePeriode(false), "09/09 " + a + " 08h00");
    EXPECT_EQ(AbsenceTextePeriode(true), TraduireCle("EcnAffGrilleAbsRetEleveDu") + " 09/09 " + a + " 08h00");
    ASSERT_TRUE(AllerEleve(eleve));
    // The texts of the pupil's absence of one day, and of the one over two days to the day's end.
    auto periode = [](uint32_t debut) {
        struct T {
            uint32_t debut;
            std::string texte;
        } t{debut, ""};
        EleveParcourirAbsences(
            [](void* d) {
                auto& t = *static_cast<T*>(d);
                if (AbsenceCourante().PlaceDebut != t.debut) return false;
                t.texte = AbsenceTextePeriode(true);
                return true;
            },
            &t);
        return t.texte;
    };
    EXPECT_EQ(periode(p + 1), TraduireCle("EcnAffGrilleAbsRetEleveLe") + " 08/09 " + TraduireCle("EcnAffGrilleAbsRetEleveDe") + " 09h00 " +
                                  a + " 11h00");
    EXPECT_EQ(periode(p - 4), TraduireCle("EcnAffGrilleAbsRetEleveDu") + " 07/09 " + a + " 08h00 " +
                                  TraduireCle("EcnAffGrilleAbsRetEleveAu") + " 08/09 " + a + " 12h00")
        << "over two days, to the day's last place";
    // The dates of the school-life filter.
    double d = 0, f = 0;
    ASSERT_TRUE(AllerEleve(eleve));
    ASSERT_NE(EleveDerniereAbsence(), 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), EleveDerniereAbsence()));
    ASSERT_TRUE(VieScolaireDonnees.DatesAbsence(d, f));
    EXPECT_EQ(d, jour);
    EXPECT_EQ(f, jour);
    FixerOrigineGrille(0);
}

// A reason brings its flags and its letter template (due at once); its SMS type only to a pupil
// with a guardian who accepts SMS; an exemption reason counts nothing on the report card; with the
// automatic settlement, settled follows receivable. Reason 0 keeps flags and templates.
TEST_F(Absences_, CeQueLeMotifApporte) {
    essai::GardeCrochet<AdministrationPourDonnees> garde{AdministrationDonnees};
    ASSERT_TRUE(MotifAbsenceCreer("Maladie"));
    MotifAbsence m = MotifAbsenceCourant();
    m.CauseSante = 1;
    m.Recevable = 1;
    m.HorsEtablissement = 0;
    m.LettreType = lettre;
    m.SMSType = sms;
    ASSERT_TRUE(MotifAbsenceModifier(m));
    const uint32_t maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    ASSERT_TRUE(MotifAbsenceCreer("Dispense de sport"));
    m = MotifAbsenceCourant();
    m.Dispense = 1;
    ASSERT_TRUE(MotifAbsenceModifier(m));
    const uint32_t dispense = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());

    ASSERT_TRUE(AbsenceCreer(eleve, maladie, 10, 12, 0));
    EXPECT_EQ(abeTexte(AbsenceCourante()), "10-12 e" + std::to_string(eleve) + " m" + std::to_string(maladie) + " dj0 f1100 l" +
                                              std::to_string(lettre) + "/0 ech1 sel000 sms0 '' p0")
        << "no guardian accepts SMS";
    EXPECT_TRUE(MotifAbsenceEstUtilise(maladie));
    EXPECT_FALSE(MotifAbsenceEstUtilise(dispense));
    EXPECT_TRUE(AbsencesAvecMotif(maladie)) << "the reasons see their absences";
    AdministrationDonnees.ReglementAbsenceAuto = [] { return true; };
    ASSERT_TRUE(AbsenceModifierMotif(dispense, false));
    EXPECT_EQ(AbsenceCourante().DJBulletin, 0);
    EXPECT_EQ(abeTexte(AbsenceCourante()), "10-12 e" + std::to_string(eleve) + " m" + std::to_string(dispense) +
                                              " dj0 f0000 l0/0 ech0 sel000 sms0 '' p0");
    ASSERT_TRUE(AbsenceModifierMotif(maladie, false));
    EXPECT_EQ(AbsenceCourante().Regle, 1) << "settled as receivable";
    EXPECT_EQ(AbsenceCourante().SMSType, sms) << "a reason set later brings its SMS type whatever the guardians";
    ASSERT_TRUE(AbsenceModifierMotif(0, false));
    EXPECT_EQ(abeTexte(AbsenceCourante()), "10-12 e" + std::to_string(eleve) + " m0 dj0 f1101 l" + std::to_string(lettre) + "/0 ech0 sel000 sms" +
                                              std::to_string(sms) + " '' p0");
    // A reason that becomes an exemption: its absences count nothing.
    ASSERT_TRUE(AbsenceCreer(autre, maladie, 10, 12, 0));
    ASSERT_TRUE(AbsenceModifierDJBulletin(200));
    const uint32_t n = NumeroAbsence();
    ASSERT_TRUE(StockageAllerAuRecord(UniteMotifsAbsence().Table(), maladie));
    ASSERT_TRUE(MotifAbsenceModifierDispense(1));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), n));
    EXPECT_EQ(AbsenceCourante().DJBulletin, 0);
}

// ---- Deletion

// Deleting or archiving a pupil takes his absences with him.
TEST_F(Absences_, SuppressionsAvecLEleve) {
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 10, 12, 0));
    ASSERT_TRUE(AbsenceCreer(autre, 0, 20, 22, 0));
    const uint32_t c = NumeroAbsence();
    ASSERT_TRUE(AllerEleve(autre));
    SupprimerEleve();
    EXPECT_EQ(AbsencesNombre(), 1u);
    EXPECT_FALSE(StockageAllerAuRecord(UniteAbsences().Table(), c));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 50, 52, 0));
    ASSERT_TRUE(AllerEleve(eleve));
    ASSERT_TRUE(ArchiverEleve());
    EXPECT_EQ(AbsencesNombre(), 0u);
}

// An SMS type that an absence uses cannot be deleted.
TEST_F(Absences_, SMSTypeTenuParUneAbsence) {
    std::vector<std::string> messages;
    essai::GardeCrochet<PersonnesPourDonnees> garde{PersonnesDonnees};
    PersonnesDonnees.AfficherMessage = [&](const std::string& t, bool) { return messages.push_back(t), 1; };
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 10, 12, 0));
    ASSERT_TRUE(AbsenceModifierSMSType(sms));
    ASSERT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), sms));
    SupprimerSMSType();
    EXPECT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), sms));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlSMSTypeSMSTypeUtiliseeDansAbsence")), std::string::npos);
    ASSERT_TRUE(AbsenceModifierSMSType(0));
    ASSERT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), sms));
    SupprimerSMSType();
    EXPECT_FALSE(StockageAllerAuRecord(UniteSMSTypes().Table(), sms));
}

} // namespace
