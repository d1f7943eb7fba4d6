/*
 * Gives network-layer tests a base of their own in a temporary folder, and helpers to write and
 * read its files byte by byte. SetUp resets the layer, redirects its messages and questions to
 * vectors, then registers the test table; TearDown undoes this in turn. SetUp only chooses the
 * base's path: a test writes the files it needs with the helpers, then calls Connecter, which
 * prepares the rest and connects. The layer's state is global, so two of these fixtures cannot be
 * alive at once.
 */
#pragma once
// A base in a private folder with the test table registered, and the messages the layer shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "stations/TableEssai.h"
#include "GardeCrochet.h"

class FixtureReseau : public ::testing::Test {
protected:
    // Restores the fault hook after the test, whatever the test put in it.
    essai::GardeCrochet<decltype(tvl::PannesFichierSimulees)> pannes_{tvl::PannesFichierSimulees};
    void SetUp() override {
        // Closes what an earlier test may have left open before starting afresh.
        tvl::FinaliserNetBases();
        tvl::InitialiserNetBases();
        tvl::InitialiserNetQa();
        tvl::InitialiserNetConnexion();
        tvl::ReinitialiserCrochetsReseau();
        tvl::RythmeAttenteReseau = {2, 100};
        // These hooks replace the dialogs, which would block a test run. They hold a pointer to
        // the fixture and must be gone before it is destroyed.
        tvl::ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        tvl::ControlesDonnees.AfficherMessageTemporise = [this](const std::string& t, int32_t) { messages.push_back(t); };
        tvl::ControlesDonnees.DemanderConfirmation = [this](const std::string& t) {
            questions.push_back(t);
            // Read when the question is asked, so a test can change the answer between two steps.
            return reponse;
        };
        // The registry is emptied before the test table is declared, so it holds nothing from
        // another test.
        tvl::ReseauLibererRegistre();
        essai::Definir();
        essai::Declarer();
        base = Chemin("base.TVL");
        tvl::CheminBase = base;
    }
    void TearDown() override {
        // The lock is released first, while the base and its tables are still known to the layer.
        tvl::ReseauDeverrouillerBase(true);
        tvl::ReseauLibererRegistre();
        essai::Liberer();
        tvl::FinaliserNetBases();
        tvl::InitialiserNetQa();
        tvl::ReinitialiserCrochetsReseau();
        // the user-settings hooks a test installs capture its locals: none may outlive it
        tvl::FinaliserNetConnexion();
    }
    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    // A missing file gives an empty vector, the same as an empty file.
    static std::vector<uint8_t> Lire(const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), {});
    }
    static void Ecrire(const std::string& chemin, const std::vector<uint8_t>& o) {
        // Replaces the whole file; the unnamed stream closes at the end of the statement, so the
        // bytes can be read back at once.
        std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
    // A disk record of the test table.
    static std::vector<uint8_t> Slot(uint32_t ident, int32_t valeur) {
        std::vector<uint8_t> d(essai::kTailleDisque, 0);
        for (int i = 0; i < 4; ++i) {
            // Lowest byte first: ident 1001, 0x3E9, is written E9 03 00 00. The value follows in
            // bytes 4 to 7 and the rest stays at zero.
            d[static_cast<size_t>(i)] = static_cast<uint8_t>(ident >> (8 * i));
            // Made unsigned before the shift, so a negative value gives its plain bit pattern: -1
            // is written as four FF bytes.
            d[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(static_cast<uint32_t>(valeur) >> (8 * i));
        }
        return d;
    }
    // A free place is a whole record of FF bytes.
    static std::vector<uint8_t> SlotLibre() { return std::vector<uint8_t>(essai::kTailleDisque, 0xFF); }
    // Joins records in the order given, so a test can spell out a file's contents place by place.
    static std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> o;
        for (const auto& p : parts) o.insert(o.end(), p.begin(), p.end());
        return o;
    }
    // Users file holding these connection names (code "ENS").
    void Utilisateurs(std::initializer_list<const char*> noms) {
        std::vector<uint8_t> o;
        for (const char* n : noms) {
            // Each user takes 15 bytes, and the file is simply these records end to end.
            uint8_t d[15];
            tvl::CoderUtilisateur({"ENS", n, 0}, d);
            o.insert(o.end(), d, d + 15);
        }
        Ecrire(Chemin("base.USR"), o);
    }
    void Avis(const std::vector<tvl::AvisModification>& avis) {
        // One notice fills 2080 bytes, so notice i starts at i * 2080, the same step AvisDuFichier
        // uses to read them back.
        std::vector<uint8_t> o(avis.size() * 2080);
        for (size_t i = 0; i < avis.size(); ++i) tvl::CoderAvis(avis[i], &o[i * 2080]);
        Ecrire(Chemin("base.CMF"), o);
    }
    std::vector<tvl::AvisModification> AvisDuFichier() {
        const auto o = Lire(Chemin("base.CMF"));
        std::vector<tvl::AvisModification> r;
        // Only whole notices are decoded: a file of 5000 bytes gives two, and the 840 bytes left
        // over are ignored.
        for (size_t i = 0; i + 2080 <= o.size(); i += 2080) r.push_back(tvl::DecoderAvis(&o[i]));
        return r;
    }
    // Prepares the files and connects this station as "A", tables loaded.
    bool Connecter(const char* nom = "A") {
        // The name and the user code are set before the files are prepared and the connection
        // made, not passed as arguments.
        tvl::NomConnexion = nom;
        tvl::CodeUtilisateurCourant = "ENS";
        // If the files cannot be prepared, no connection is tried and ModeFichiersParTable is left
        // as it was.
        if (!tvl::ReseauPreparerFichiersBase(base, 0, true)) return false;
        const bool ok = tvl::ReseauConnecter([](bool*) {}, "");
        tvl::ModeFichiersParTable = true; // as the base-file layer does once the base is open
        return ok;
    }

    // Deleted with its contents when the fixture is destroyed, which comes after TearDown has
    // closed the base.
    QTemporaryDir dossier;
    std::string base;
    // Plain and timed messages together, in the order shown; their titles and delays are not kept.
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    // Answer given to every confirmation, yes unless the test changes it.
    bool reponse = true;
};
