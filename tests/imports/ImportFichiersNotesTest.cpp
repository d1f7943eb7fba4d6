// Teachers' marks files brought back: one file per teacher by the numbering rules; every problem of
// a file refused with its own message, the file left byte for byte and no lock left beside it; a
// file merged once or twice adds nothing twice, and is marked imported only once merged.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/LongSet.h"
#include "GardeCrochet.h"
#include "recordstore/ControlesPourDonnees.h"
#include "imports/professeurs/ImportFichiersNotes.h"
#include "objectdb/Traduction.h"
#include "people/FichiersNotesProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlBasesProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace fs = std::filesystem;

namespace tvl {
namespace {
namespace import_fichiers_notes {

std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
void Ecrire(const std::string& chemin, const std::string& octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f << octets;
}
void Mot(std::string& octets, size_t o, uint16_t v) {
    octets[o] = char(v & 0xFF);
    octets[o + 1] = char(v >> 8);
}
uint16_t MotDe(const std::string& octets, size_t o) { return uint16_t(uint8_t(octets[o]) | (uint8_t(octets[o + 1]) << 8)); }

TEST(ListeFichiersNotes, UnFichierParProfesseurSelonLesNumeros) {
    EXPECT_EQ(NumeroFichierProfesseur("/d/Martin Anne - College - 10.dvr"), 10u);
    EXPECT_EQ(NumeroFichierProfesseur("/d/MARTIN12.dvr"), 12u);
    EXPECT_EQ(NumeroFichierProfesseur("/d/Martin Anne.dvr"), 0u);
    EXPECT_EQ(NumeroFichierProfesseur("/d/x123456789.dvr"), 23456789u) << "eight digits at most";
    struct Cas {
        bool court;
        uint32_t premier, second, garde;
    };
    const Cas cas[] = {
        {false, 3, 5, 5}, {false, 5, 3, 5}, // the greater number, in either order
        {false, 0, 4, 4}, {false, 4, 0, 4},
        {true, 3, 5, 5},  {true, 5, 3, 5},
        {true, 4, 0, 0}, // short names: a file numbered 0 takes the place
        {true, 0, 4, 0}, // short names: a kept 0 stays
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.court << " " << c.premier << " " << c.second);
        ListeFichiersImport l;
        l.Ajouter({7, c.premier, "p" + std::to_string(c.premier), 100.0, 1}, c.court);
        l.Ajouter({8, 1, "autre", 50.0, 1}, c.court);
        l.Ajouter({7, c.second, "p" + std::to_string(c.second), 200.0, 1}, c.court);
        ASSERT_EQ(l.Nombre(), 2u);
        EXPECT_EQ(l.Lignes()[0].Numero, c.garde);
        EXPECT_EQ(l.Lignes()[0].Nom, "p" + std::to_string(c.garde));
        EXPECT_EQ(l.Lignes()[0].Date, 100.0) << "the date kept is the first file's";
        EXPECT_EQ(l.Lignes()[1].Professeur, 8u);
    }
}

class ImportFichiersNotes : public ::testing::Test {
public:
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    ImportsPourEcrans ports;
    int reponse = vcl::mrYes;
    uint32_t a = 0, b = 0;
    std::string fa, fb;

    std::string D() const { return dossier.path().toStdString(); }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = ProcAfficherMessage;
        ports = ImportsEcrans;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return (boutons & mbOK) ? int(vcl::mrOk) : reponse;
        };
        ReinitialiserProfesseurConnecte();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        a = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
        b = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ParametresBaseCourante().NomImprime.Affecter("College Rabelais");
        // this binary starts the layers up to the dialogs: the import's recorder as the program sets it
        ImportsEcrans.AjouterGeneration = EnregistrerGenerationFichierNotes;
        ImportsEcrans.ChoisirDossier = [this](const std::string&, const LongSet&, bool, bool&, std::string&) { return D(); };
        LongSet e;
        LongSetInitialiser(e);
        LongSetAjouter(a, e);
        LongSetAjouter(b, e);
        GenererFichiersProfesseurs(e, false);
        LongSetLiberer(e);
        for (const auto& f : fs::directory_iterator(D())) {
            const std::string nom = f.path().filename().string();
            if (nom.rfind("Martin Anne", 0) == 0) fa = f.path().string();
            if (nom.rfind("Bernard Luc", 0) == 0) fb = f.path().string();
        }
        ASSERT_FALSE(fa.empty()) << messages.size();
        ASSERT_FALSE(fb.empty());
        ASSERT_TRUE(fs::exists(fa));
        ASSERT_TRUE(fs::exists(fb));
        messages.clear();
    }
    void TearDown() override {
        ImportsEcrans = ports;
        FinaliserFichiersNotesProfesseurs();
        FermerBase();
        ReinitialiserProfesseurConnecte();
        ProcAfficherMessage = ancien;
    }
    bool SansVerrou() const {
        for (const auto& e : fs::directory_iterator(D()))
            if (e.path().extension() == ".sem") return false;
        return true;
    }
};

// Each damaged or foreign copy is refused before anything is read into the base, with the message
// of its first problem; the copy stays as it was and no lock stays beside it.
TEST_F(ImportFichiersNotes, ChaqueProblemeRefuseAvecSonMessage) {
    const std::string sain = Lire(fa);
    ASSERT_GT(sain.size(), 100u);
    struct Cas {
        const char* nom;
        std::function<std::string()> octets; // empty: no file
        uint32_t diagnostic;
        const char* cle;
    };
    const std::vector<Cas> cas = {
        {"absent", nullptr, kDiagFichierAbsent, "TvlTransfertClientLeFichierNExistePlus"},
        {"coupe", [&] { return sain.substr(0, 40); }, kDiagFichierCorrompu, nullptr},
        {"marque", [&] { std::string s = sain; Mot(s, 0, 0x1234); return s; }, kDiagFichierCorrompu, nullptr},
        {"recent", [&] { std::string s = sain; Mot(s, 4, 10); return s; }, kDiagVersionRecente, "TvlTransfertClientFichierIssuVersionPlusRecente"},
        {"non genere", [&] { std::string s = sain; Mot(s, 12, 1); return s; }, kDiagNonGenere, "TvlTransfertClientLeFichierNonGenereDansTavelin"},
        {"autre base", [&] { std::string s = sain; Mot(s, 14, uint16_t(MotDe(s, 14) + 1)); return s; }, kDiagAutreBase,
         "TvlTransfertClientLeFichierNeProvientPasDeLaBaseActuelle"},
    };
    const uint32_t professeurs = UniteProfesseurs().Compter();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = D() + "/" + c.nom + " 3.dvr";
        if (c.octets) Ecrire(chemin, c.octets());
        const std::string avant = c.octets ? Lire(chemin) : std::string();
        FichierNotesAImporter ligne;
        EXPECT_EQ(LireEnTeteFichierProfesseur(chemin, ligne), c.diagnostic);
        messages.clear();
        ImporterFichiersProfesseurs({chemin});
        ASSERT_EQ(messages.size(), 1u);
        const std::string attendu = c.cle ? TraduireCle(c.cle) : std::string("est alt\xE9r\xE9 et illisible");
        EXPECT_NE(messages[0].find(attendu), std::string::npos) << messages[0];
        if (c.octets) {
            EXPECT_EQ(Lire(chemin), avant) << "the copy is left as it was";
        }
        EXPECT_TRUE(SansVerrou());
        EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
        EXPECT_TRUE(BaseChargee());
        EXPECT_EQ(ProfesseurConnecte, 0u) << "the check leaves nobody connected";
        if (c.octets) fs::remove(chemin);
    }
}

// A lock left beside a file makes it "in use", with the lock named; the lock is the user's to
// remove: it is not taken away, and nothing is merged.
TEST_F(ImportFichiersNotes, UnVerrouLaisseDitLeFichierEnUsage) {
    const std::string sem = fs::path(fa).replace_extension(".sem").string();
    Ecrire(sem, "");
    const std::string avant = Lire(fa);
    ImporterFichiersProfesseurs({fa});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlTransfertClientEnCoursDUtilisation")), std::string::npos);
    EXPECT_NE(messages[0].find(sem), std::string::npos);
    EXPECT_TRUE(fs::exists(sem));
    EXPECT_EQ(Lire(fa), avant);
}

// With several files, an earlier problem asks whether to go on; "Non" stops the check, and nothing
// is merged. The last file's problem is told with OK only.
TEST_F(ImportFichiersNotes, PlusieursFichiersLaSuiteEstDemandee) {
    const std::string coupe = D() + "/coupe 2.dvr";
    Ecrire(coupe, Lire(fa).substr(0, 30));
    MarquerFichierImporte(fb, 1);
    reponse = vcl::mrNo;
    ImporterFichiersProfesseurs({coupe, fb});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlTransfertClientVoulezVousContinuerAvecLeReste")), std::string::npos);
    EXPECT_EQ(MotDe(Lire(fb), 46), 1u) << "not merged";
    messages.clear();
    reponse = vcl::mrYes;
    ImporterFichiersProfesseurs({fb, coupe});
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].find(TraduireCle("TvlTransfertClientVoulezVousContinuerAvecLeReste")), std::string::npos) << messages[0];
    EXPECT_EQ(MotDe(Lire(fb), 46), 0u) << "the good file was merged";
    EXPECT_TRUE(SansVerrou());
}

// Two teachers' files merged, then the same again: nothing doubled, each marked imported, the end
// message counts the files, no lock left.
TEST_F(ImportFichiersNotes, DeuxFichiersFusionnesDeuxFoisSansDoubler) {
    MarquerFichierImporte(fa, 1);
    MarquerFichierImporte(fb, 1);
    ASSERT_EQ(MotDe(Lire(fa), 46), 1u);
    const uint32_t professeurs = UniteProfesseurs().Compter();
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        messages.clear();
        ImporterFichiersProfesseurs({fa, fb});
        // the second time, each file's base is already imported: asked first, Oui goes on
        ASSERT_EQ(messages.size(), fois == 0 ? 1u : 3u) << messages.front();
        for (size_t i = 0; i + 1 < messages.size(); ++i)
            EXPECT_NE(messages[i].find(TraduireCle("ImpFichiersNotesDejaImporte3")), std::string::npos) << messages[i];
        EXPECT_NE(messages.back().find(TraduireCle("TvlTransfertClientLImportationDe") + " 2 "), std::string::npos) << messages.back();
        EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
        EXPECT_EQ(MotDe(Lire(fa), 46), 0u);
        EXPECT_EQ(MotDe(Lire(fb), 46), 0u);
        EXPECT_TRUE(SansVerrou());
        EXPECT_TRUE(BaseChargee());
        EXPECT_EQ(ProfesseurConnecte, 0u);
        EXPECT_FALSE(LectureFichierProfesseur);
    }
}

// A file whose tables are cut after a sound header: the merge fails, the base stays open with what
// it held, the file is not marked and no lock is left.
TEST_F(ImportFichiersNotes, UnFichierCoupeDansSesTablesNeLaisseRien) {
    MarquerFichierImporte(fa, 1);
    const std::string entier = Lire(fa);
    const std::string coupe = D() + "/Martin coupe 4.dvr";
    Ecrire(coupe, entier.substr(0, entier.size() - 200));
    const std::string avant = Lire(coupe);
    const uint32_t professeurs = UniteProfesseurs().Compter();
    EXPECT_EQ(ImporterFichierProfesseur(coupe), ResultatFusionFichierNotes::ErreurLecture);
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
    EXPECT_EQ(Lire(coupe), avant);
    EXPECT_TRUE(SansVerrou());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(TraduireCle("TvlFichierErreurLectureprof1")), std::string::npos) << messages.back();
    EXPECT_EQ(ProfesseurConnecte, 0u);
}

// A merge that has already brought its records in and then fails: every table comes back as it was
// and the base stays open. The teacher deleted since the file was written would come back with it.
TEST_F(ImportFichiersNotes, UneFusionQuiEchoueApresSesAjoutsRevientEnArriere) {
    MarquerFichierImporte(fa, 1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    ASSERT_TRUE(SupprimerProfesseur());
    ASSERT_FALSE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    const uint32_t professeurs = UniteProfesseurs().Compter();
    const uint32_t historique = BasesProfesseursCompter();
    {
        essai::GardeCrochet<std::function<void(const std::string&, const std::function<void()>&)>> garde(
            ControlesDonnees.PatienterPendantProcedure);
        bool ajoute = false;
        ControlesDonnees.PatienterPendantProcedure = [&](const std::string&, const std::function<void()>& procedure) {
            procedure();
            ajoute = ProfesseursTrouverParNomPrenom("Martin", "Anne");
            throw std::runtime_error("lecture interrompue");
        };
        EXPECT_EQ(ImporterFichierProfesseur(fa), ResultatFusionFichierNotes::ErreurLecture);
        EXPECT_TRUE(ajoute) << "the records of the file were in before the failure";
    }
    EXPECT_TRUE(BaseChargee());
    EXPECT_FALSE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
    EXPECT_EQ(MotDe(Lire(fa), 46), 1u) << "not marked imported";
    EXPECT_EQ(BasesProfesseursCompter(), historique) << "no history for a merge undone";
    EXPECT_TRUE(SansVerrou());
    EXPECT_FALSE(LectureFichierProfesseur);
    // the same file merged for good brings the teacher back
    messages.clear();
    EXPECT_EQ(ImporterFichierProfesseur(fa), ResultatFusionFichierNotes::Fusionne);
    EXPECT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs + 1);
    EXPECT_EQ(MotDe(Lire(fa), 46), 0u);
}

// The generation recorded each file's base; a merge records its import on that base's record, and
// a second merge of the same base asks first: "Non" skips the file, nothing merged nor recorded.
TEST_F(ImportFichiersNotes, LHistoriqueDitLaBaseDejaImportee) {
    const int32_t base = int32_t(NumeroFichierProfesseur(fa));
    ASSERT_TRUE(BaseGenereeExiste(a, base)) << "the generation recorded the file";
    ASSERT_TRUE(BaseGenereeExiste(b, int32_t(NumeroFichierProfesseur(fb))));
    EXPECT_FALSE(BaseDejaImportee(a, base));
    const uint32_t enregistrements = BasesProfesseursCompter();
    MarquerFichierImporte(fa, 1);
    ImporterFichiersProfesseurs({fa});
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(BaseDejaImportee(a, base));
    EXPECT_EQ(BasesProfesseursCompter(), enregistrements) << "written on the generation's record";
    const uint32_t n = DerniereImportationProfesseur(a);
    ASSERT_NE(n, 0u);
    const BaseProfesseur r = *LireEnregistrement<BaseProfesseur>(n);
    EXPECT_EQ(r.NumeroBase, base);
    EXPECT_GT(r.Importation.Date, 0.0);
    EXPECT_GE(r.Importation.Date, r.Generation.Date);

    MarquerFichierImporte(fa, 1);
    const std::string avant = Lire(fa);
    reponse = vcl::mrNo;
    ImporterFichiersProfesseurs({fa});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("ImpFichiersNotesDejaImporte3")), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(fa), std::string::npos) << messages[0];
    EXPECT_EQ(Lire(fa), avant) << "skipped: not merged, not marked";
    EXPECT_EQ(LireEnregistrement<BaseProfesseur>(n)->Importation.Date, r.Importation.Date);
    EXPECT_TRUE(SansVerrou());
}

// The date, test-count and number warnings, only for a file whose base the history shows generated.
TEST_F(ImportFichiersNotes, AvertissementsDeLHistoriqueAvantLaFusion) {
    FichierNotesAImporter ligne;
    ASSERT_EQ(LireEnTeteFichierProfesseur(fa, ligne), 0u);
    const double minute = 1.0 / 1440;
    const auto cle = [](const char* c) { return TraduireCle(c); };
    struct Cas {
        const char* Quoi;
        int32_t Base;       // a later generation recorded for the teacher
        double Apres;       // its date after the file's
        int32_t Devoirs;
        std::vector<std::string> Attendus; // keys in the message; none: no question
    } cas[] = {
        {"generated 10 minutes after the file", 0, 10 * minute, 0, {}},
        {"generated 12 minutes after", 0, 12 * minute, 0, {"TvlTransfertClientAvertissementGeneDate"}},
        {"a later number with more tests", 99, 1 * minute, 5,
         {"TvlTransfertClientAvertissementImportNbDevoirs", "TvlTransfertClientAvertissementImportEt",
          "TvlTransfertClientAvertissementImportDNumero"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        LongSet tous{};
        LongSetInitialiser(tous);
        for (uint32_t n : BasesDuProfesseur(a))
            if (LireEnregistrement<BaseProfesseur>(n)->NumeroBase != int32_t(ligne.Numero)) LongSetAjouter(n, tous);
        SupprimerBasesProfesseurs(tous);
        LongSetLiberer(tous);
        ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(a, c.Base, 0, {c.Devoirs, 0, 0, 0}, ligne.Date + c.Apres));
        for (int r : {vcl::mrNo, vcl::mrYes}) {
            messages.clear();
            reponse = r;
            const bool accepte = ConfirmerAvertissementsImport(ligne);
            if (c.Attendus.empty()) {
                EXPECT_TRUE(messages.empty()) << messages.front();
                EXPECT_TRUE(accepte);
                continue;
            }
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(accepte, r == vcl::mrYes);
            EXPECT_EQ(messages[0].rfind(cle("TvlTransfertClientAvertissementImport1") + " Martin Anne", 0), 0u) << messages[0];
            for (const std::string& k : c.Attendus) EXPECT_NE(messages[0].find(cle(k.c_str())), std::string::npos) << k;
            EXPECT_NE(messages[0].find(". " + cle("TvlTransfertClientAvertissementImportContinuer")), std::string::npos);
        }
    }
    // "Non" to a warning skips that file only: the other one is merged
    MarquerFichierImporte(fa, 1);
    MarquerFichierImporte(fb, 1);
    messages.clear();
    reponse = vcl::mrNo;
    ImporterFichiersProfesseurs({fa, fb});
    EXPECT_EQ(MotDe(Lire(fa), 46), 1u);
    EXPECT_EQ(MotDe(Lire(fb), 46), 0u);

    // a base the history never saw generated: no question at all
    LongSet tous{};
    LongSetInitialiser(tous);
    for (uint32_t n : BasesDuProfesseur(a)) LongSetAjouter(n, tous);
    SupprimerBasesProfesseurs(tous);
    LongSetLiberer(tous);
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(a, 99, 0, {50, 0, 0, 0}, ligne.Date + 1));
    messages.clear();
    EXPECT_TRUE(ConfirmerAvertissementsImport(ligne));
    EXPECT_TRUE(messages.empty());
}

} // namespace import_fichiers_notes
} // namespace
} // namespace tvl
