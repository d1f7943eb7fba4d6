#include <sys/stat.h>

#include <QDir>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/JournalCrochet.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesModifiees.h"
#include "FixtureReseau.h"
#include "JournalEssai.h"

using namespace tvl;
using essai::ImageEssai;
using essai::JournalEngage;

namespace {
// A watcher of the tables touched, stopped however the test ends.
struct SuiviEssai {
    std::vector<std::set<std::string>> Remis;
    int Ticket = SuivreTablesModifiees([this](const std::set<std::string>& tags) { Remis.push_back(tags); });
    ~SuiviEssai() { CesserSuiviTables(Ticket); }
};

class NetBasesTest : public FixtureReseau {
protected:
    // Connected as A beside B and C, the table holding idents 1 (slot 1) and 2 (slot 2).
    void TroisStations() {
        Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), Slot(1, 10), Slot(2, 20)}));
        ASSERT_TRUE(Connecter("A"));
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        TableUtilisateursBase.push_back({"ENS", "B", 0});
        TableUtilisateursBase.push_back({"ENS", "C", 0});
        ReseauDeverrouillerBase(false);
    }
    AvisModification AvisPourA(uint8_t op, uint32_t cle, uint32_t ident, int32_t valeur) {
        AvisModification a;
        a.Expediteur = "B";
        a.Destinataire = "A";
        a.Operation = op;
        a.IndexTable = static_cast<uint32_t>(essai::IndexRegistre);
        a.CleFichier = cle;
        const auto s = op == kOperationSuppression ? SlotLibre() : Slot(ident, valeur);
        std::copy(s.begin(), s.end(), a.Image.begin());
        return a;
    }
    static constexpr uint32_t T = essai::kTailleDisque;
    // The journal beside the base commits something: it stays in place between brackets, its
    // opening mark wiped once its images are in their files.
    bool JournalArme() {
        const auto o = Lire(Chemin("base.JRN"));
        const std::string marque = o.size() >= 8 ? std::string(o.begin(), o.begin() + 8) : std::string();
        return marque == "TVLJRN01" || marque == "TVLJRNAP";
    }
    // The ident of each slot of the per-table file, 0 for a free one.
    std::vector<uint32_t> IdentsDesSlots() {
        const auto o = Lire(Chemin("base.ESS"));
        std::vector<uint32_t> r;
        for (size_t s = 0; s + T <= o.size(); s += T) {
            // slot 0 is reserved: what it says is no record
            const bool libre = s == 0 || std::all_of(o.begin() + static_cast<long>(s), o.begin() + static_cast<long>(s + T), [](uint8_t b) { return b == 0xFF; });
            r.push_back(libre ? 0 : static_cast<uint32_t>(o[s] | o[s + 1] << 8 | o[s + 2] << 16 | o[s + 3] << 24));
        }
        return r;
    }
};
} // namespace

TEST_F(NetBasesTest, CodecsDesFichiersFixes) {
    uint8_t u[15];
    CoderUtilisateur({"SPR", "POSTE-12", 1}, u);
    const uint8_t attendu[15] = {3, 'S', 'P', 'R', 8, 'P', 'O', 'S', 'T', 'E', '-', '1', '2', 0, 1};
    EXPECT_EQ(std::vector<uint8_t>(u, u + 15), std::vector<uint8_t>(attendu, attendu + 15));
    const UtilisateurBase lu = DecoderUtilisateur(u);
    EXPECT_EQ(lu.Nom, "POSTE-12");
    // a length beyond the field is cut to it
    u[4] = 200;
    EXPECT_EQ(DecoderUtilisateur(u).Nom.size(), 9u);
    uint8_t p[24];
    CoderPaire({"A", "B", 0x01020304}, p);
    EXPECT_EQ(p[20], 4);
    EXPECT_EQ(p[23], 1);
    std::vector<uint8_t> a(2080);
    AvisModification avis;
    avis.Expediteur = "A";
    avis.Destinataire = "B";
    avis.Operation = 2;
    avis.IndexTable = 7;
    avis.CleFichier = 0x1C;
    CoderAvis(avis, a.data());
    EXPECT_EQ(a[20], 2);
    EXPECT_EQ(a[24], 7);
    EXPECT_EQ(a[28], 0x1C);
    EXPECT_EQ(DecoderAvis(a.data()).Destinataire, "B");
}

TEST_F(NetBasesTest, LibelleTypeModification) {
    std::string t = "inchangé";
    LibelleTypeModification(3, t);
    EXPECT_EQ(t, "inchangé");
    LibelleTypeModification(0, t);
    EXPECT_EQ(t, "Cr\xE9" "ation");
    LibelleTypeModification(2, t);
    EXPECT_EQ(t, "Suppression");
}

// Files are opened by the outer opening only, written and closed by the outer closing only.
TEST_F(NetBasesTest, CrochetsImbriques) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    EXPECT_EQ(ProfondeurVerrou, 1);
    EXPECT_NE(FichiersFixes[kFichierPrincipal].Flux, nullptr);
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    EXPECT_EQ(ProfondeurVerrou, 2);
    ReseauDeverrouillerBase(false);
    EXPECT_EQ(ProfondeurVerrou, 1);
    EXPECT_NE(FichiersFixes[kFichierAvis].Flux, nullptr);
    ReseauDeverrouillerBase(false);
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_EQ(FichiersFixes[kFichierPrincipal].Flux, nullptr);
    // a forced close goes straight to closed
    ReseauVerrouillerBase(true, 1);
    ReseauVerrouillerBase(true, 1);
    ReseauVerrouillerBase(true, 1);
    ReseauDeverrouillerBase(true);
    EXPECT_EQ(ProfondeurVerrou, 0);
    // inactive: nothing at all, not even the count
    ReseauInactif = true;
    EXPECT_TRUE(ReseauVerrouillerBase(true, 1));
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_EQ(FichiersFixes[kFichierPrincipal].Flux, nullptr);
    ReseauInactif = false;
}

// What shows a table is told the tags a bracket touched once, when its outermost level closes
// (every level of a forced close at once), in a base of one file as in a shared one, and at once
// for a change made outside any bracket.
TEST_F(NetBasesTest, TablesTouchees) {
    auto suivi = std::make_unique<SuiviEssai>();
    std::vector<std::set<std::string>>& remis = suivi->Remis;
    const std::string tag = ReseauEntree(essai::IndexRegistre)->Tag;
    TroisStations();
    remis.clear();

    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    ASSERT_TRUE(essai::Creer(3, 30));
    NoterTableModifiee(".AUT");
    ReseauDeverrouillerBase(false);
    EXPECT_TRUE(remis.empty()) << "an inner level closed";
    ReseauDeverrouillerBase(false);
    EXPECT_EQ(remis, (std::vector<std::set<std::string>>{{tag, ".AUT"}}));

    remis.clear();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    ASSERT_TRUE(essai::Supprimer(3));
    EXPECT_TRUE(remis.empty());
    ReseauDeverrouillerBase(true);
    EXPECT_EQ(remis, (std::vector<std::set<std::string>>{{tag}}));

    remis.clear();
    ReseauInactif = true;
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    NoterTableModifiee(".AUT");
    EXPECT_TRUE(remis.empty()) << "a base of one file counts its levels too";
    ReseauDeverrouillerBase(false);
    ReseauInactif = false;
    EXPECT_EQ(remis, (std::vector<std::set<std::string>>{{".AUT"}}));

    remis.clear();
    NoterTableModifiee(".AUT");
    EXPECT_EQ(remis, (std::vector<std::set<std::string>>{{".AUT"}})) << "outside a bracket, at once";
    const size_t vus = remis.size();
    suivi.reset();
    NoterTableModifiee(".AUT"); // a watcher stopped is told nothing more (nor crashes)
    EXPECT_EQ(vus, 1u);
}

// The main file carries the lock: the header is rewritten in place (same file, never replaced),
// and read at each outer opening.
TEST_F(NetBasesTest, EnTeteReecritEnPlace) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    struct stat avant;
    ASSERT_EQ(::stat(base.c_str(), &avant), 0);
    std::string lu;
    FichierBaseDonnees.LecteurEnTete = [&](FluxFichier& f) {
        lu.assign(static_cast<size_t>(f.Taille()), '\0');
        f.Lire(lu.data(), f.Taille());
    };
    FichierBaseDonnees.EcrivainEnTete = [](FluxFichier& f) { f.Ecrire("EN-TETE", 7); };
    ReseauVerrouillerBase(true, 1);
    ReseauDeverrouillerBase(false);
    ReseauVerrouillerBase(true, 1);
    EXPECT_EQ(lu, "EN-TETE");
    ReseauDeverrouillerBase(false);
    struct stat apres;
    ASSERT_EQ(::stat(base.c_str(), &apres), 0);
    EXPECT_EQ(avant.st_ino, apres.st_ino);
    // an abandoned loading leaves the header alone
    FichierBaseDonnees.EcrivainEnTete = [](FluxFichier& f) { f.Ecrire("X", 1); };
    ReseauVerrouillerBase(true, 1);
    ReseauAbandon = true;
    ReseauDeverrouillerBase(false);
    ReseauAbandon = false;
    const auto o = Lire(base);
    EXPECT_EQ(std::string(o.begin(), o.end()), "EN-TETE");
}

// A change by A posts one notice to each other station and writes its slot in place.
TEST_F(NetBasesTest, JournalEtAvis) {
    TroisStations();
    ASSERT_TRUE(essai::Modifier(2, 21));
    auto avis = AvisDuFichier();
    ASSERT_EQ(avis.size(), 2u);
    EXPECT_EQ(avis[0].Destinataire, "B");
    EXPECT_EQ(avis[1].Destinataire, "C");
    EXPECT_EQ(avis[0].Operation, kOperationModification);
    EXPECT_EQ(avis[0].CleFichier, 2 * T);
    EXPECT_EQ(std::vector<uint8_t>(avis[0].Image.begin(), avis[0].Image.begin() + T), Slot(2, 21));
    EXPECT_EQ(Lire(Chemin("base.ESS")), Concat({SlotLibre(), Slot(1, 10), Slot(2, 21)}));
    // the others are told that notices wait for them
    const auto u = Lire(Chemin("base.USR"));
    ASSERT_EQ(u.size(), 45u);
    EXPECT_EQ(u[14], 0);
    EXPECT_EQ(u[29], 1);
    EXPECT_EQ(u[44], 1);
}

TEST_F(NetBasesTest, ChoixDesSlots) {
    TroisStations();
    DescripteurTable& e = *ReseauEntree(essai::IndexRegistre);
    // deleting writes 0xFF over the slot and frees it
    ASSERT_TRUE(essai::Supprimer(1));
    EXPECT_EQ(Lire(Chemin("base.ESS")), Concat({SlotLibre(), SlotLibre(), Slot(2, 20)}));
    EXPECT_EQ(e.Libres, (EnsembleSlots{1}));
    // a creation takes the lowest free slot
    e.Libres = {1, 4};
    ASSERT_TRUE(essai::Creer(9, 90));
    EXPECT_EQ(e.Libres, (EnsembleSlots{4}));
    ASSERT_TRUE(essai::Trouver(9));
    EXPECT_EQ(reinterpret_cast<essai::Enreg*>(essai::Table)->CleFichier, T);
    // with no free slot, the end of the file, even when fewer records live than slots are used
    e.Libres.clear();
    ReseauInactif = true;
    essai::Supprimer(2); // memory only: slot 2 still holds a record on disk
    ReseauInactif = false;
    ASSERT_TRUE(essai::Creer(7, 70));
    ASSERT_TRUE(essai::Trouver(7));
    EXPECT_EQ(reinterpret_cast<essai::Enreg*>(essai::Table)->CleFichier, 3 * T);
    EXPECT_EQ(IdentsDesSlots(), (std::vector<uint32_t>{0, 9, 2, 7}));
}

// Deleting or changing a record whose slot is already free writes nothing and posts nothing; a
// record never written gets its slot at its first writing.
TEST_F(NetBasesTest, SlotDejaLibreEtRecordJamaisEcrit) {
    TroisStations();
    ReseauEntree(essai::IndexRegistre)->Libres = {2};
    const auto avant = Lire(Chemin("base.ESS"));
    ASSERT_TRUE(essai::Modifier(2, 99));
    ASSERT_TRUE(essai::Supprimer(2));
    EXPECT_EQ(Lire(Chemin("base.ESS")), avant);
    EXPECT_TRUE(AvisDuFichier().empty());
    ReseauEntree(essai::IndexRegistre)->Libres.clear();
    // created while the layer was off: file key 0
    ReseauInactif = true;
    essai::Creer(5, 50);
    ReseauInactif = false;
    ASSERT_TRUE(essai::Modifier(5, 51));
    auto avis = AvisDuFichier();
    ASSERT_EQ(avis.size(), 2u);
    EXPECT_EQ(avis[0].Operation, kOperationCreation);
    EXPECT_EQ(avis[0].CleFichier, 3 * T);
    EXPECT_EQ(Lire(Chemin("base.ESS")).size(), 4 * T);
    // and one deleted before it was ever written leaves the files alone
    ReseauInactif = true;
    essai::Creer(6, 60);
    ReseauInactif = false;
    ASSERT_TRUE(essai::Supprimer(6));
    EXPECT_EQ(AvisDuFichier().size(), 2u);
    EXPECT_EQ(Lire(Chemin("base.ESS")).size(), 4 * T);
    EXPECT_TRUE(messages.empty());
}

// A record that a unique key refuses at loading (a second record of one ident, as a zeroed block
// makes of its records) is in no memory: its slot is freed in the file through the journal, with
// no notice, since every station that read the file refused it alike; a new record may take it.
TEST_F(NetBasesTest, SlotRefuseAuChargementLibere) {
    essai::Liberer();
    ASSERT_TRUE(StockageCreerTable(essai::Table, 0, sizeof(essai::Enreg), 1));
    ASSERT_TRUE(StockageDefinirIndex(essai::Table, 1, 1, true));
    ASSERT_TRUE(StockageDefinirPartieCle(essai::Table, 1, 1, &reinterpret_cast<essai::Enreg*>(essai::Table)->Ident, 4, ComparerCardinal));
    Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), Slot(1, 10), Slot(1, 11), Slot(2, 20), Slot(2, 21)}));
    ASSERT_TRUE(Connecter("A"));
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    TableUtilisateursBase.push_back({"ENS", "B", 0});
    ReseauDeverrouillerBase(false);
    DescripteurTable& e = *ReseauEntree(essai::IndexRegistre);
    EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{1, 10}, {2, 20}}));
    ASSERT_EQ(e.Refuses, (EnsembleSlots{2, 4}));

    ReseauLibererSlotRefuse(essai::IndexRegistre, 2);
    ReseauLibererSlotRefuse(essai::IndexRegistre, 4);
    EXPECT_EQ(Lire(Chemin("base.ESS")), Concat({SlotLibre(), Slot(1, 10), SlotLibre(), Slot(2, 20), SlotLibre()}));
    EXPECT_TRUE(e.Refuses.empty());
    EXPECT_EQ(e.Libres, (EnsembleSlots{2, 4}));
    EXPECT_TRUE(AvisDuFichier().empty());
    EXPECT_FALSE(JournalArme());
    // once freed, asked again: nothing more is written
    const auto libere = Lire(Chemin("base.ESS"));
    ReseauLibererSlotRefuse(essai::IndexRegistre, 2);
    EXPECT_EQ(Lire(Chemin("base.ESS")), libere);
    ASSERT_TRUE(essai::Creer(3, 30));
    EXPECT_EQ(IdentsDesSlots(), (std::vector<uint32_t>{0, 1, 3, 2, 0}));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(ConsultationForcee);
}

// Notices addressed to A are applied at A's next outer opening and dropped from the file; those
// of the others stay.
TEST_F(NetBasesTest, AvisRecusAppliques) {
    TroisStations();
    AvisModification pourC = AvisPourA(kOperationModification, T, 1, 0);
    pourC.Destinataire = "C";
    Avis({AvisPourA(kOperationCreation, 3 * T, 3, 30), AvisPourA(kOperationModification, T, 1, 11), pourC,
          AvisPourA(kOperationSuppression, 2 * T, 0, 0)});
    int avant = 0, apres = 0;
    // Recorders in the base files' place, put back at the end.
    const FichierBasePourDonnees fichier = FichierBaseDonnees;
    FichierBaseDonnees.AvantApplicationAvis = [&] { ++avant; };
    FichierBaseDonnees.ApresApplicationAvis = [&] { ++apres; };
    SuiviEssai suivi;
    std::vector<std::set<std::string>>& remis = suivi.Remis;
    ASSERT_TRUE(essai::Trouver(1));
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    EXPECT_TRUE(remis.empty()) << "the others' changes are told once the bracket they came in closes";
    EXPECT_EQ(StockageNumeroRecordCourant(essai::Table), 1u); // the cursor is given back
    EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{1, 11}, {3, 30}}));
    EXPECT_EQ(ReseauEntree(essai::IndexRegistre)->Libres, (EnsembleSlots{2}));
    EXPECT_EQ(avant, 1);
    EXPECT_EQ(apres, 1);
    FichierBaseDonnees = fichier;
    ReseauDeverrouillerBase(false);
    EXPECT_EQ(remis, (std::vector<std::set<std::string>>{{ReseauEntree(essai::IndexRegistre)->Tag}}));
    const auto reste = AvisDuFichier();
    ASSERT_EQ(reste.size(), 1u);
    EXPECT_EQ(reste[0].Destinataire, "C");
    EXPECT_FALSE(ConsultationForcee);
}

// A notice that cannot be applied: told once, no further notice applied, and this station no
// longer writes on data that no longer match the files.
TEST_F(NetBasesTest, AvisInapplicablePasseEnConsultation) {
    TroisStations();
    int consultation = 0;
    CoquilleDonnees.SurConsultationForcee = [&] { ++consultation; };
    Avis({AvisPourA(kOperationModification, 9 * T, 9, 0), AvisPourA(kOperationModification, T, 1, 11)});
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    ReseauDeverrouillerBase(false);
    EXPECT_TRUE(EchecApplicationAvis);
    EXPECT_TRUE(ConsultationForcee);
    EXPECT_EQ(consultation, 1);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], TraduireCle("netmodifImpo") + "\n " + TraduireCle("netmodifF") + " 1\n" + TraduireCle("netmodifL"));
    EXPECT_EQ(messages[1], TraduireCle("netmodifCons"));
    EXPECT_EQ(essai::Contenu()[1], 10); // the second notice was not applied either
    EXPECT_TRUE(AvisDuFichier().empty()); // both dropped
    const auto fichier = Lire(Chemin("base.ESS"));
    essai::Modifier(2, 22);
    EXPECT_EQ(Lire(Chemin("base.ESS")), fichier);
    EXPECT_TRUE(AvisDuFichier().empty());
}

TEST_F(NetBasesTest, CreationRecueRefuseeParLeStockage) {
    TroisStations();
    // a notice for a table this station does not have
    AvisModification a = AvisPourA(kOperationCreation, 3 * T, 3, 30);
    a.IndexTable = 42;
    Avis({a});
    ReseauVerrouillerBase(true, 1);
    ReseauDeverrouillerBase(false);
    EXPECT_TRUE(EchecApplicationAvis);
    EXPECT_TRUE(ConsultationForcee);
}

// A failed writing of the journal: told, nothing posted, no file touched, no journal left, no
// more writing.
TEST_F(NetBasesTest, PanneDEcritureDuJournal) {
    for (const char* operation : {"ecrire", "vider"}) {
        SCOPED_TRACE(operation);
        TearDown();
        SetUp();
        TroisStations();
        const auto avant = Lire(Chemin("base.ESS"));
        {
            essai::GardeCrochet panne{PannesFichierSimulees};
            PannesFichierSimulees = [operation](const char* op, const std::string& chemin) {
                return std::string(op) == operation && chemin.ends_with(".JRN") ? ENOSPC : 0;
            };
            essai::Modifier(1, 12);
        }
        EXPECT_TRUE(ConsultationForcee);
        ASSERT_GE(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("netmodifEcr") + " (.JRN)");
        EXPECT_TRUE(AvisDuFichier().empty());
        EXPECT_EQ(Lire(Chemin("base.ESS")), avant);
        EXPECT_FALSE(JournalArme());
    }
}

// The table file refuses the committed change: told, no more writing on this station, but the
// change is the base's: its notices are posted, and the journal, kept, is finished by the next
// opening of the bracket by a station that writes.
TEST_F(NetBasesTest, PanneDEcritureDuFichierApresEngagement) {
    TroisStations();
    const auto avant = Lire(Chemin("base.ESS"));
    {
        essai::GardeCrochet panne{PannesFichierSimulees};
        PannesFichierSimulees = [](const char* op, const std::string& chemin) {
            return std::string(op) == "ecrire" && chemin.ends_with(".ESS") ? ENOSPC : 0;
        };
        essai::Modifier(1, 12);
    }
    EXPECT_TRUE(ConsultationForcee);
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("netmodifEcr") + " (.ESS)");
    EXPECT_EQ(AvisDuFichier().size(), 2u);
    EXPECT_EQ(Lire(Chemin("base.ESS")), avant);
    ASSERT_TRUE(JournalArme());
    EXPECT_EQ(ReprendreJournal(base), RepriseJournal::Terminee);
    EXPECT_EQ(Lire(Chemin("base.ESS")), Concat({SlotLibre(), Slot(1, 12), Slot(2, 20)}));
    EXPECT_FALSE(JournalArme());
}

// The changes of a bracket reach the table file and the other stations only as its outermost level
// closes, together: two creations past the end of the file take two slots, a slot changed twice
// is written once with its last image.
TEST_F(NetBasesTest, CrochetEcritEnUneFois) {
    TroisStations();
    const auto avant = Lire(Chemin("base.ESS"));
    std::string etapes;
    essai::GardeCrochet garde{EtapeJournal};
    EtapeJournal = [&](const char* etape) { etapes += etape[0]; };
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    ASSERT_TRUE(essai::Modifier(1, 11));
    ASSERT_TRUE(essai::Creer(3, 30));
    ASSERT_TRUE(essai::Creer(4, 40));
    ASSERT_TRUE(essai::Supprimer(2));
    ASSERT_TRUE(essai::Modifier(1, 12));
    EXPECT_EQ(Lire(Chemin("base.ESS")), avant);
    EXPECT_TRUE(AvisDuFichier().empty());
    ReseauDeverrouillerBase(false);
    EXPECT_EQ(etapes, "cccccjeamttttf");
    EXPECT_EQ(IdentsDesSlots(), (std::vector<uint32_t>{0, 1, 0, 3, 4}));
    std::map<uint32_t, int32_t> contenu;
    ASSERT_TRUE(essai::ContenuFichier(Chemin("base.ESS"), contenu));
    EXPECT_EQ(contenu, (std::map<uint32_t, int32_t>{{1, 12}, {3, 30}, {4, 40}}));
    EXPECT_EQ(AvisDuFichier().size(), 10u);
    EXPECT_FALSE(JournalArme());
    EXPECT_TRUE(messages.empty());
}

// A journal left by a crash, as the next opening of the bracket finds it: whole, it is written
// into the table file; cut anywhere or with a byte changed, it was never committed and the file
// stays as it was. Either way it commits nothing afterwards.
TEST_F(NetBasesTest, JournalLaisseParUnArret) {
    TroisStations();
    const auto avant = Lire(Chemin("base.ESS"));
    std::vector<uint8_t> journal;
    {
        essai::GardeCrochet garde{EtapeJournal};
        EtapeJournal = [&](const char* etape) {
            if (std::string(etape) == "engage") journal = Lire(Chemin("base.JRN"));
        };
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        ASSERT_TRUE(essai::Modifier(1, 11));
        ASSERT_TRUE(essai::Creer(3, 30));
        ReseauDeverrouillerBase(false);
    }
    const auto apres = Lire(Chemin("base.ESS"));
    ASSERT_EQ(IdentsDesSlots(), (std::vector<uint32_t>{0, 1, 2, 3}));
    std::map<uint32_t, int32_t> contenu;
    ASSERT_TRUE(essai::ContenuFichier(Chemin("base.ESS"), contenu));
    ASSERT_EQ(contenu, (std::map<uint32_t, int32_t>{{1, 11}, {2, 20}, {3, 30}}));
    ASSERT_GT(journal.size(), 40u);
    const auto coupe = [&](size_t n) { return std::vector<uint8_t>(journal.begin(), journal.begin() + static_cast<long>(n)); };
    const auto change = [&](size_t i) {
        auto j = journal;
        j[i] ^= 0x01;
        return j;
    };
    const struct {
        const char* cas;
        std::vector<uint8_t> journal;
        RepriseJournal reprise;
        bool engage;
    } cas[] = {
        {"whole", journal, RepriseJournal::Terminee, true},
        {"empty", {}, RepriseJournal::Aucune, false},
        {"opening only", coupe(12), RepriseJournal::Annulee, false},
        {"cut in an image", coupe(journal.size() / 2), RepriseJournal::Annulee, false},
        {"last byte missing", coupe(journal.size() - 1), RepriseJournal::Annulee, false},
        {"a byte of an image changed", change(40), RepriseJournal::Annulee, false},
        {"the count changed", change(8), RepriseJournal::Annulee, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Ecrire(Chemin("base.ESS"), avant);
        Ecrire(Chemin("base.JRN"), c.journal);
        // the next opening of the bracket, before anything is read
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        ReseauDeverrouillerBase(false);
        EXPECT_EQ(Lire(Chemin("base.ESS")), c.engage ? apres : avant);
        EXPECT_FALSE(JournalArme());
        Ecrire(Chemin("base.JRN"), c.journal);
        Ecrire(Chemin("base.ESS"), avant);
        EXPECT_EQ(ReprendreJournal(base), c.reprise);
    }
    EXPECT_EQ(ReprendreJournal(base), RepriseJournal::Aucune);
    // a committed journal whose table file is gone does not make a table of its few images: its
    // slots past the new ones fit no file, and it is refused, the file left missing
    Ecrire(Chemin("base.JRN"), journal);
    ASSERT_EQ(::unlink(Chemin("base.ESS").c_str()), 0);
    EXPECT_EQ(ReprendreJournal(base), RepriseJournal::Rejetee);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("base.ESS"))));
    EXPECT_TRUE(messages.empty());
}

// A failed rewrite of a fixed file keeps the previous one whole.
TEST_F(NetBasesTest, PanneDEcritureDUnFichierFixe) {
    TroisStations();
    const auto usr = Lire(Chemin("base.USR"));
    {
        essai::GardeCrochet panne{PannesFichierSimulees};
        PannesFichierSimulees = [](const char* op, const std::string& chemin) {
            return std::string(op) == "renommer" && chemin.find(".USR") != std::string::npos ? EIO : 0;
        };
        ReseauVerrouillerBase(true, 1);
        TableUtilisateursBase.push_back({"ENS", "D", 0});
        ReseauDeverrouillerBase(false);
    }
    EXPECT_EQ(Lire(Chemin("base.USR")), usr);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("base.USR.nouveau"))));
    EXPECT_TRUE(ConsultationForcee);
}

// This station removed from the users file while connected.
TEST_F(NetBasesTest, StationRetireeDesUtilisateurs) {
    ASSERT_TRUE(Connecter("A"));
    Utilisateurs({"B"});
    bool fin = false;
    CoquilleDonnees.DemanderFinApplication = [&] { fin = true; };
    EXPECT_FALSE(ReseauVerrouillerBase(true, 1));
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_TRUE(fin);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("netbasesLa"));
}

// Another holder of the main file: without waiting the bracket is not opened; waiting gives up
// when the user says so, and a connected station then stops writing.
TEST_F(NetBasesTest, FichierPrincipalTenuAilleurs) {
    ASSERT_TRUE(Connecter("A"));
    FichierEnregistrements autre;
    FichierOuvrir(base, kModeReseau, 1, autre);
    ASSERT_EQ(ErreurFichier, 0);
    EXPECT_FALSE(ReseauVerrouillerBase(false, 1));
    EXPECT_EQ(ErreurFichier, 1);
    EXPECT_EQ(ProfondeurVerrou, 0);
    std::string attente;
    ControlesDonnees.OuvrirAttente = [&](const std::string& t) { attente = t; };
    reponse = false;
    EXPECT_FALSE(ReseauVerrouillerBase(true, 1));
    EXPECT_EQ(attente, TraduireCle("netbasesVeu"));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(ConsultationForcee);
    FichierFermer(autre);
}

// A read-only main file never opens: said once, and no endless wait for it.
TEST_F(NetBasesTest, FichierPrincipalEnLectureSeule) {
    ASSERT_TRUE(Connecter("A"));
    FichierEnregistrements autre;
    FichierOuvrir(base, kModeReseau, 1, autre); // held, as a file that cannot be opened
    {
        essai::GardeCrochet panne{PannesFichierSimulees};
        PannesFichierSimulees = [](const char* op, const std::string& c) {
            return std::string(op) == "acces" && c.ends_with(".TVL") ? EROFS : 0;
        };
        EXPECT_FALSE(ReseauVerrouillerBase(true, 1));
    }
    EXPECT_TRUE(questions.empty());
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("netbasesV") + "\n" + TraduireCle("netbasesVe") + "\n" + TraduireCle("netbasesp"));
    FichierFermer(autre);
}


// A committed journal is checked whole against the tables before any image is written: one that
// names an unknown table, gives a record of another size or a slot past the file and its own new
// slots writes nothing, is said, copied among the previous versions, set aside, and leaves the
// station in consultation; the edge of the new slots is accepted. One found damaged or refused
// after its application began (or under a mark this program never writes) stays in place,
// copied, said, in consultation, the files left as found; damaged before, it is dropped in silence.
TEST_F(NetBasesTest, JournalVerifieAvantDEtreApplique) {
    const auto enreg = [](uint32_t ident, int32_t v) { return Slot(ident, v); };
    // the file holds slots 0 to 2: new slots 3 and 4 for a journal that creates two records
    const std::vector<ImageEssai> sain = {{".ESS", T, 1, enreg(1, 11)}, {".ESS", T, 3, enreg(3, 30)}, {".ESS", T, 4, enreg(4, 40)}};
    auto avec = [&](size_t i, ImageEssai im) {
        auto v = sain;
        v[i] = std::move(im);
        return v;
    };
    const auto coupe = [](std::vector<uint8_t> o, size_t n) {
        o.resize(n);
        return o;
    };
    const auto inverse = [](std::vector<uint8_t> o, size_t i) {
        o[i] ^= 0xFF;
        return o;
    };
    const auto engage = JournalEngage(sain, false);
    const auto commence = JournalEngage(sain, true);
    enum Issue { Appliquee, Refusee, Endommagee, Abandonnee };
    const struct {
        const char* cas;
        std::vector<uint8_t> journal;
        Issue issue;
    } cas[] = {
        {"whole", engage, Appliquee},
        {"whole, its application begun", commence, Appliquee},
        {"unknown tag", JournalEngage(avec(1, {".ZZZ", T, 3, enreg(3, 30)}), false), Refusee},
        {"record of another size", JournalEngage(avec(0, {".ESS", 2 * T, 1, Concat({enreg(1, 11), enreg(9, 9)})}), false), Refusee},
        {"slot far past the file", JournalEngage(avec(2, {".ESS", T, 1073741825u, enreg(4, 40)}), false), Refusee},
        {"slot just past the new ones", JournalEngage(avec(2, {".ESS", T, 5, enreg(4, 40)}), false), Refusee},
        {"unknown tag, its application begun", JournalEngage(avec(1, {".ZZZ", T, 3, enreg(3, 30)}), true), Endommagee},
        {"cut after its application began", coupe(commence, commence.size() / 2), Endommagee},
        {"a byte inverted after its application began", inverse(commence, 40), Endommagee},
        {"a mark never written", inverse(engage, 3), Endommagee},
        {"cut before its application", coupe(engage, engage.size() / 2), Abandonnee},
        {"a byte inverted before its application", inverse(engage, 40), Abandonnee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        TearDown();
        QDir(dossier.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dossier.path()));
        SetUp();
        TroisStations();
        const auto avant = Lire(Chemin("base.ESS"));
        // the files as a station stopped in the middle of the application left them
        const auto entames = Concat({SlotLibre(), Slot(1, 11), Slot(2, 20)});
        if (c.issue == Endommagee) Ecrire(Chemin("base.ESS"), entames);
        Ecrire(Chemin("base.JRN"), c.journal);
        messages.clear();
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        ReseauDeverrouillerBase(false);
        const std::string copie = Chemin("Versions précédentes/base_ancien.JRN");
        switch (c.issue) {
        case Appliquee:
            EXPECT_EQ(IdentsDesSlots(), (std::vector<uint32_t>{0, 1, 2, 3, 4}));
            EXPECT_FALSE(JournalArme());
            EXPECT_FALSE(ConsultationForcee);
            EXPECT_TRUE(messages.empty());
            // the stopped station posted nothing: its changes reach this station's memory, and B and C
            EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{1, 11}, {2, 20}, {3, 30}, {4, 40}}));
            EXPECT_EQ(AvisDuFichier().size(), 6u);
            break;
        case Refusee:
            EXPECT_EQ(Lire(Chemin("base.ESS")), avant);
            EXPECT_EQ(Lire(copie), c.journal);
            // set aside: the next opening finds nothing to do
            EXPECT_FALSE(JournalArme());
            ASSERT_GE(messages.size(), 1u);
            EXPECT_EQ(messages[0], FormaterTexte(TraduireCle("netjrnRejete"), {Chemin("base.JRN")}) + "\n" + TraduireCle("netjrnCopie"));
            EXPECT_TRUE(ConsultationForcee);
            EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{1, 10}, {2, 20}}));
            break;
        case Endommagee:
            EXPECT_EQ(Lire(Chemin("base.ESS")), entames);
            EXPECT_EQ(Lire(Chemin("base.JRN")), c.journal);
            EXPECT_EQ(Lire(copie), c.journal);
            ASSERT_GE(messages.size(), 1u);
            EXPECT_EQ(messages[0], FormaterTexte(TraduireCle("netjrnEndommage"), {Chemin("base.JRN")}) + "\n" + TraduireCle("netjrnCopie"));
            EXPECT_TRUE(ConsultationForcee);
            break;
        case Abandonnee:
            EXPECT_EQ(Lire(Chemin("base.ESS")), avant);
            EXPECT_FALSE(JournalArme());
            EXPECT_FALSE(QFile::exists(QString::fromStdString(copie)));
            EXPECT_TRUE(messages.empty());
            EXPECT_FALSE(ConsultationForcee);
            break;
        }
    }
}

// Coming back to a mark of the bracket (an import given up) puts each table back under its own
// handle: a handle taken before the mark still reads the table, as it was at the mark.
TEST_F(NetBasesTest, RetourAuCrochetMarqueGardeLaPoigneDesTables) {
    TroisStations();
    const auto fichier = Lire(Chemin("base.ESS"));
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    const TableStockage prise = essai::Table;
    ReseauMarquerCrochet();
    ASSERT_TRUE(essai::Creer(3, 30));
    ASSERT_TRUE(essai::Modifier(1, 11));
    ReseauRevenirAuCrochetMarque();
    EXPECT_EQ(essai::Table, prise);
    EXPECT_EQ(StockageNombreRecords(prise), 2u);
    EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{1, 10}, {2, 20}}));
    ReseauDeverrouillerBase(false);
    EXPECT_EQ(Lire(Chemin("base.ESS")), fichier);
    EXPECT_TRUE(AvisDuFichier().empty());
    // the table goes on as usual under it
    ASSERT_TRUE(essai::Creer(4, 40));
    EXPECT_EQ(StockageNombreRecords(prise), 3u);
}

// A station that writes nothing reads the base through the committed journal a stopped station
// left, half applied: it sees the bracket whole, and leaves the files and the journal as they
// are for the next station that writes. A journal that does not check out is not read.
TEST_F(NetBasesTest, ConsultationLitAuTraversDuJournalEngage) {
    const auto journal = JournalEngage({{".ESS", T, 1, Slot(1, 11)}, {".ESS", T, 3, Slot(3, 30)}}, true);
    auto endommage = journal;
    endommage[40] ^= 0xFF;
    const struct {
        const char* cas;
        std::vector<uint8_t> journal;
        std::map<uint32_t, int32_t> lu;
    } cas[] = {
        {"committed", journal, {{1, 11}, {2, 20}, {3, 30}}},
        {"damaged", endommage, {{1, 11}, {2, 20}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        TearDown();
        SetUp();
        // the first image is in its file already, as a station stopped in the application left it
        const auto entame = Concat({SlotLibre(), Slot(1, 11), Slot(2, 20)});
        Ecrire(Chemin("base.ESS"), entame);
        Ecrire(Chemin("base.JRN"), c.journal);
        ReseauLectureSeule = true;
        ASSERT_TRUE(Connecter("L"));
        EXPECT_EQ(essai::Contenu(), c.lu);
        EXPECT_EQ(Lire(Chemin("base.ESS")), entame);
        EXPECT_EQ(Lire(Chemin("base.JRN")), c.journal);
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}
