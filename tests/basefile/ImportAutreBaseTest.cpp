// Imports from another base: source bases built here in both shapes (per-table files and single
// file) with a keyed table, a match-only table and a link table declared by the test in the places
// of the receiving establishments, the first languages and their links.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tables/EssaiHistorique.h"
#include "GardesPorts.h"
#include "basefile/ContenuBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/ImportAutreBase.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "basefile/OuvertureBase.h"
#include "basefile/RecuperationAutreBase.h"
#include "tables/EtatBase.h"
#include "tables/ResultatsPourDonnees.h"
#include "basefile/VerrouBase.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/zip/Zip.h"
#include "recordstore/Commandes.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/ShortString.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/UniteTable.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/web/TvlCantine.h"

using namespace tvl;

namespace {

// ---------------------------------------------------------------- the tables of the test

struct Accueil {
    // The disk readers and writers below never touch CleFichier, so the 44 bytes stored for this
    // record start with Ident.
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<19> Nom;
    // Lieu is in no key. That makes it the witness of an overwrite: two records matched on Nom can
    // differ here, "Brest" in the source and "Morlaix" in the open base.
    ShortString<19> Lieu;
};
// The first three members must repeat those of Accueil in type and order, because Numero() writes
// the name of either table through a Langue pointer.
struct Langue {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<19> Nom;
};
struct Lien {
    int32_t CleFichier;
    uint32_t Ident;
    // In memory both ends are record numbers, which mean something in one base only. On disk they
    // are idents, and the reader and writer in DescriptionLiens convert between the two.
    uint32_t Accueil;
    uint32_t Langue;
};

// A link of a real table, the levels, with the test's establishments.
struct LienNiveau {
    // Same shape as Lien, but one end points into the program's own table of levels instead of a
    // table declared here.
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Niveau;
    uint32_t Accueil;
};

// Finds the catalogue slot of a tag by linear search, comparing the text. An unknown tag gives -1,
// which the descriptions below would store as it is.
int Emplacement(const char* tag) {
    for (const EntreeCatalogue& e : CatalogueTables())
        if (std::string(e.Tag) == tag) return e.Emplacement;
    return -1;
}

// Defines index 2 with the name as its single part. The key is the address of Nom inside the
// table's current record, so a search takes its key from that buffer: fill Nom first, then call
// Chercher(2). The import declarations name this index too, through IndexCle.
template <class T> void IndexNom(TTableStockage* t) {
    auto& b = EnregistrementCourant<T>(t);
    StockageDefinirIndex(t, 2, 1, true);
    StockageDefinirPartieCle(t, 2, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// The 44 bytes on disk are the ident at 0, Nom at 4 and Lieu at 24: 4 + 20 + 20, a ShortString<19>
// taking one length byte and 19 characters. The size appears in TailleDisque and again in the
// layout, and both must follow any change of fields.
DescriptionTable DescriptionAccueils() {
    DescriptionTable d;
    DecrireEnregistrement<Accueil>(d);
    d.Tag = ".ETC";
    // This number decides which import group brings the table. 81 belongs to the Orientation set,
    // like 83, 84 and 86 used below, so choosing that group selects the test's tables.
    d.NumeroTable = 81;
    d.EmplacementCompteur = Emplacement(".ETC");
    d.OctetCommande = 0xF1;
    d.TailleDisque = 44;
    d.Dispositions = {{{0, 0, 0, 0}, 44, [](const uint8_t* disque, void* m, const DescriptionTable&) {
                           auto& r = *static_cast<Accueil*>(m);
                           r.Ident = LireU32(disque);
                           r.Nom.Lire(disque + 4);
                           r.Lieu.Lire(disque + 24);
                           return true;
                       }}};
    // Mirror of the reader above. An offset changed in one and not in the other would make a saved
    // base read back wrongly.
    d.Coder = [](const void* m, uint8_t* disque, const DescriptionTable&) {
        const auto& r = *static_cast<const Accueil*>(m);
        EcrireU32(r.Ident, disque);
        r.Nom.Ecrire(disque + 4);
        r.Lieu.Ecrire(disque + 24);
    };
    d.NombreIndex = 3;
    d.DefinirIndex = IndexNom<Accueil>;
    return d;
}

// 24 bytes on disk: the ident, then the name at 4 in its 20 bytes. It shares IndexNom with the
// establishments, so both are searched through index 2.
DescriptionTable DescriptionLangues() {
    DescriptionTable d;
    DecrireEnregistrement<Langue>(d);
    d.Tag = ".LV1";
    d.NumeroTable = 83;
    d.EmplacementCompteur = Emplacement(".LV1");
    d.OctetCommande = 0xF2;
    d.TailleDisque = 24;
    d.Dispositions = {{{0, 0, 0, 0}, 24, [](const uint8_t* disque, void* m, const DescriptionTable&) {
                           auto& r = *static_cast<Langue*>(m);
                           r.Ident = LireU32(disque);
                           r.Nom.Lire(disque + 4);
                           return true;
                       }}};
    d.Coder = [](const void* m, uint8_t* disque, const DescriptionTable&) {
        const auto& r = *static_cast<const Langue*>(m);
        EcrireU32(r.Ident, disque);
        r.Nom.Ecrire(disque + 4);
    };
    d.NombreIndex = 3;
    d.DefinirIndex = IndexNom<Langue>;
    return d;
}

// 12 bytes on disk: the link's own ident and those of its two ends. Reading or writing a link
// looks up the neighbouring tables by tag, so .ETC and .LV1 have to be registered by then, as
// SetUp does.
DescriptionTable DescriptionLiens() {
    DescriptionTable d;
    DecrireEnregistrement<Lien>(d);
    d.Tag = ".REL";
    d.NumeroTable = 84;
    d.EmplacementCompteur = Emplacement(".REL");
    d.OctetCommande = 0xF3;
    d.TailleDisque = 12;
    d.Dispositions = {{{0, 0, 0, 0}, 12, [](const uint8_t* disque, void* m, const DescriptionTable&) {
                           auto& r = *static_cast<Lien*>(m);
                           r.Ident = LireU32(disque);
                           // The ident read from disk becomes the record number of the
                           // establishment in the base being loaded. The language on the next line
                           // is treated the same way.
                           r.Accueil = NumeroDepuisIdentLu(VoisineParTag(".ETC"), LireU32(disque + 4));
                           r.Langue = NumeroDepuisIdentLu(VoisineParTag(".LV1"), LireU32(disque + 8));
                           return true;
                       }}};
    d.Coder = [](const void* m, uint8_t* disque, const DescriptionTable&) {
        const auto& r = *static_cast<const Lien*>(m);
        EcrireU32(r.Ident, disque);
        // The way back: a record number has no meaning outside the loaded base, so the ident of
        // the record is what gets written.
        EcrireU32(IdentPourDisque(VoisineParTag(".ETC"), r.Accueil), disque + 4);
        EcrireU32(IdentPourDisque(VoisineParTag(".LV1"), r.Langue), disque + 8);
    };
    d.NombreIndex = 3;
    d.DefinirIndex = [](TTableStockage* t) {
        auto& b = EnregistrementCourant<Lien>(t);
        // Index 2 has two parts here, the establishment then the language, so a link is identified
        // by the pair and not by either end.
        StockageDefinirIndex(t, 2, 2, true);
        StockageDefinirPartieCle(t, 2, 1, &b.Accueil, 4, ComparerCardinal);
        StockageDefinirPartieCle(t, 2, 2, &b.Langue, 4, ComparerCardinal);
    };
    return d;
}

// Built like DescriptionLiens, with .NIV in the place of the languages. SetUp does not register
// this table; the test on levels does it for itself and undoes it at its end.
DescriptionTable DescriptionLiensNiveaux() {
    DescriptionTable d;
    DecrireEnregistrement<LienNiveau>(d);
    d.Tag = ".RSE";
    d.NumeroTable = 86;
    d.EmplacementCompteur = Emplacement(".RSE");
    d.OctetCommande = 0xF4;
    d.TailleDisque = 12;
    d.Dispositions = {{{0, 0, 0, 0}, 12, [](const uint8_t* disque, void* m, const DescriptionTable&) {
                           auto& r = *static_cast<LienNiveau*>(m);
                           r.Ident = LireU32(disque);
                           r.Niveau = NumeroDepuisIdentLu(VoisineParTag(".NIV"), LireU32(disque + 4));
                           r.Accueil = NumeroDepuisIdentLu(VoisineParTag(".ETC"), LireU32(disque + 8));
                           return true;
                       }}};
    d.Coder = [](const void* m, uint8_t* disque, const DescriptionTable&) {
        const auto& r = *static_cast<const LienNiveau*>(m);
        EcrireU32(r.Ident, disque);
        EcrireU32(IdentPourDisque(VoisineParTag(".NIV"), r.Niveau), disque + 4);
        EcrireU32(IdentPourDisque(VoisineParTag(".ETC"), r.Accueil), disque + 8);
    };
    d.NombreIndex = 3;
    d.DefinirIndex = [](TTableStockage* t) {
        auto& b = EnregistrementCourant<LienNiveau>(t);
        // The pair of level and establishment is the key, compared as two 4-byte numbers in that
        // order.
        StockageDefinirIndex(t, 2, 2, true);
        StockageDefinirPartieCle(t, 2, 1, &b.Niveau, 4, ComparerCardinal);
        StockageDefinirPartieCle(t, 2, 2, &b.Accueil, 4, ComparerCardinal);
    };
    return d;
}

// Prefers /dev/shm, which lives in memory on Linux, when it is a writable directory, and falls
// back on the system's temporary directory elsewhere. QTemporaryDir replaces the XXXXXX with
// characters that make the name unique.
QString ModeleImport() {
    const QString shm = "/dev/shm";
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm + "/tavelin-XXXXXX" : QDir::tempPath() + "/tavelin-XXXXXX";
}

// Union of the tables of the given groups. An empty list gives the empty set, which selects
// nothing.
EnsembleTablesImport Groupes(std::initializer_list<GroupeImport> groupes) {
    EnsembleTablesImport e;
    for (GroupeImport g : groupes) e.Unir(TablesDuGroupe(g));
    return e;
}

// Fixture that declares the three tables, answers the program's dialogues and builds the bases.
// The usual course is to create a source, save and close it, create the receiving base, call
// Importer and then read the tables and the history. The hooks installed in SetUp capture this
// object, so they are valid for the length of one test.
class ImportAutreBase : public ::testing::Test {
public:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    // Holds the files of the source and of the open base, and is deleted with the fixture. Members
    // are destroyed in reverse order, so it goes before ports_.
    QTemporaryDir dossier{ModeleImport()};
    // Texts passed to either message hook, in order of arrival. Tests clear it before the step
    // whose messages they check.
    std::vector<std::string> messages;
    // The path the save dialogue answers, read at the moment of the call. Creer sets it; with no
    // value the dialogue returns no path.
    std::optional<std::string> choix;
    // Held by pointer so that SetUp can build them after the initialisations and TearDown can
    // destroy them before the state of the base is reset.
    std::unique_ptr<TUniteTable> accueils, langues, liens;

    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }

    // The two initialisations run first and the test's hooks are assigned after them, so these
    // assignments have the last word. The tables are then built and registered, and their import
    // declarations come last because they refer to the finished tables.
    void SetUp() override {
        InitialiserOuvertureBase();
        InitialiserImportAutreBase();
        CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        CoquilleDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        // Every yes, no or cancel question is answered No, so no test waits for a user.
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) { return choix; };
        accueils = std::make_unique<TUniteTable>(DescriptionAccueils());
        langues = std::make_unique<TUniteTable>(DescriptionLangues());
        liens = std::make_unique<TUniteTable>(DescriptionLiens());
        for (TUniteTable* u : {accueils.get(), langues.get(), liens.get()}) {
            u->Initialiser();
            // Registration under the tag is what lets the link descriptions reach their neighbours
            // by .ETC and .LV1.
            InscrireUniteTable(u->Description().Tag, *u);
        }
        // receiving establishments: matched on their name, created, overwritten
        DeclarationImport d;
        // Index 2 is the one on the name. The creating and overwriting flags keep their defaults
        // for this table; the same object is reused for the languages just below, with both turned
        // off.
        d.IndexCle = 2;
        DeclarerImport(*accueils, d);
        // first languages: only ever paired with this base's
        d.CreerSiAbsent = false;
        // With creation and overwriting both off, a source language either finds its namesake here
        // or leads to nothing. IndexCle is still 2 from the declaration above.
        d.Ecraser = false;
        DeclarerImport(*langues, d);
        // links: created when both ends came through
        DeclarationImport l;
        l.IndexCle = 2;
        l.Apparier = false;
        // Byte offsets of the fields that refer to other tables. An imported link must end up with
        // this base's record numbers in them, and a link whose end found no counterpart is
        // dropped.
        l.Extremites = {offsetof(Lien, Accueil), offsetof(Lien, Langue)};
        DeclarerImport(*liens, l);
    }
    // The base is closed and the extra slots removed while the tables still exist. The
    // declarations are withdrawn next, as they refer to the tables, and then the tables are
    // destroyed, links before the two tables they point to. Resetting the state comes last, ready
    // for the next test.
    void TearDown() override {
        FermerBase();
        while (TMultiFichier::NombreBases(&FichiersTVL) > 1) TMultiFichier::EnleverBase(&FichiersTVL, 1);
        for (TUniteTable* u : {accueils.get(), langues.get(), liens.get()}) RetirerImport(*u);
        liens.reset();
        langues.reset();
        accueils.reset();
        ReinitialiserEtatBase();
        InitialiserOuvertureBase();
        InitialiserImportAutreBase();
    }

    // Creates a base through the save-as path, gives it a school year and saves it. The year
    // follows from the first day: 1 September 2020 must make AnneeBase return 2020. The result is
    // false when the creation fails or when the year does not come back.
    bool Creer(const std::string& chemin, int annee) {
        choix = chemin;
        if (!EnregistrerNouvelleBaseSous(false, true)) return false;
        {
            // a header change, as the settings make it: under a command, in an update bracket
            TCommandeEnCours commande(0x80030000);
            // Declared after the command, so destroyed before it. Both end with the block, which
            // closes the change before the base is saved.
            TCrochetTable crochet;
            ParametresBases[0].PremierJour = double(EncoderDate(annee, 9, 1));
        }
        EnregistrerBase(0);
        return AnneeBase(0) == annee;
    }
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper: the
    // calling test carries on. The same holds for the other helpers that assert.
    void AjouterAccueil(const std::string& nom, const std::string& lieu) {
        Accueil r;
        accueils->InitialiserEnregistrement(&r);
        r.Nom.Affecter(nom);
        r.Lieu.Affecter(lieu);
        ASSERT_TRUE(accueils->Creer(&r, accueils->Commande(1, 0)));
    }
    void AjouterLangue(const std::string& nom) {
        Langue r;
        langues->InitialiserEnregistrement(&r);
        r.Nom.Affecter(nom);
        ASSERT_TRUE(langues->Creer(&r, langues->Commande(1, 0)));
    }
    // Looks a name up through index 2 and returns its record number, or 0 when it is absent. A
    // find also makes that record current, and several callers then read its other fields from
    // Tampon(). The previous content of the buffer is lost.
    uint32_t Numero(TUniteTable& u, const std::string& nom) {
        auto* b = reinterpret_cast<Langue*>(u.Tampon()); // the name stands at the same place in both
        b->Nom.Affecter(nom);
        return u.Chercher(2) ? StockageNumeroRecordCourant(u.Table()) : 0;
    }
    // Both ends must already exist in the open base: a name that is not found gives 0 as the end
    // of the link.
    void AjouterLien(const std::string& accueil, const std::string& langue) {
        Lien r;
        liens->InitialiserEnregistrement(&r);
        r.Accueil = Numero(*accueils, accueil);
        r.Langue = Numero(*langues, langue);
        ASSERT_TRUE(liens->Creer(&r, liens->Commande(1, 0)));
    }
    // Texts of the base's history entries, in the order of index 1. The callback returns false to
    // continue the walk, as in the other walks of these tests.
    std::vector<std::string> Historique() {
        std::vector<std::string> v;
        UniteInformationsBase().Parcourir(1, [&] {
            v.push_back(InformationBaseCourante().Texte.Texte());
            return false;
        });
        return v;
    }
    // Relies on Numero() leaving the found record in the buffer. An absent establishment gives
    // "?", which cannot be mistaken for an empty place.
    std::string Lieu(const std::string& nom) {
        return Numero(*accueils, nom) ? reinterpret_cast<Accueil*>(accueils->Tampon())->Lieu.Texte() : std::string("?");
    }

    // The source: two establishments, two languages, a link for each, an SMS template of its own.
    void CreerSource(const std::string& nom, int annee) {
        ASSERT_TRUE(Creer(Chemin(nom), annee));
        // The literal is cut after \xE9 because a hexadecimal escape takes all the hexadecimal
        // digits that follow, and the letter e is one: unsplit, it would be read as \xE9e. The
        // texts are in a single-byte encoding where E9 is the accented e.
        AjouterAccueil("Lyc\xE9" "e A", "Brest");
        AjouterAccueil("Lyc\xE9" "e B", "Quimper");
        AjouterLangue("Anglais");
        AjouterLangue("Espagnol");
        AjouterLien("Lyc\xE9" "e A", "Anglais");
        AjouterLien("Lyc\xE9" "e B", "Espagnol");
        ASSERT_TRUE(CreerSMSType("Convocation", 1, 0, "Votre enfant est convoqu\xE9"));
        // two earlier years in its multi-year history, the later one first
        essai::LigneHistoriqueDe(2006, 0, 0, 0);
        // The years are stored in descending order, while the test on averages expects "2005 -
        // 2006, 2006 - 2007". That shows that the displayed list does not simply follow the order
        // of entry.
        essai::LigneHistoriqueDe(2005, 0, 0, 0);
        EnregistrerBase(0);
        // Writes the single-file shape, which the tests open under the same name with the
        // extension .sav. It comes after the save, so both shapes hold the same records, and
        // before the closing, since it needs the base open.
        ASSERT_TRUE(EnregistrerCopieSav("", false));
        FermerBase();
    }
    // The open base: one establishment named as in the source, one language.
    void CreerOuverte(int annee = 2021) {
        // Shares one establishment and one language with the source. The place differs, Morlaix
        // against Brest, so an overwrite can be seen; Espagnol is missing, so one of the source's
        // two links has an end without counterpart.
        ASSERT_TRUE(Creer(Chemin("College.TVL"), annee));
        AjouterAccueil("Lyc\xE9" "e A", "Morlaix");
        AjouterLangue("Anglais");
        EnregistrerBase(0);
        // Messages from the creation are dropped, so what a test finds later comes from the
        // import.
        messages.clear();
    }
    std::string Importer(const std::string& chemin, const EnsembleTablesImport& tables) {
        // The selection is global and lasts as long as this object. The report is computed before
        // the destructor runs, and the set is empty again once the function has returned.
        TPorteeSelectionImport portee(tables);
        return ImporterDonneesAutreBaseRapport(chemin);
    }
};

// Compares whole entries, not parts of them: looking for "11" in a history that holds "1111" finds
// nothing.
bool Contient(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// ---------------------------------------------------------------- the set

TEST(EnsembleImport, GroupesEtPredicats) {
    EnsembleTablesImport e;
    EXPECT_TRUE(e.EstVide());
    InitialiserTablesImportOrientation(e);
    for (int n : {3, 73, 74, 75, 76, 77, 79, 80, 81, 83, 84, 85, 86, 87}) EXPECT_TRUE(e.Contient(n)) << n;
    EXPECT_FALSE(e.Contient(78));
    EXPECT_FALSE(e.Contient(88)); // the option / establishment links are never imported
    // no import: every table is read
    EXPECT_FALSE(EstTableNonSelectionnee(5));
    // Outside an import both predicates are false, so one is not the negation of the other. Code
    // that must skip a table has to ask whether it is unselected, otherwise an ordinary opening
    // would read nothing.
    EXPECT_FALSE(EstTableSelectionnee(5));
    {
        TPorteeSelectionImport portee(TablesDuGroupe(GroupeImport::MotifAbsence));
        // 60 and 63 are in the group and 61 is not, which shows that a group need not be a
        // continuous range.
        EXPECT_TRUE(EstTableSelectionnee(60));
        EXPECT_TRUE(EstTableSelectionnee(63));
        EXPECT_TRUE(EstTableNonSelectionnee(61));
        EXPECT_TRUE(EstTableNonSelectionnee(152)); // beyond the set: never chosen
        EXPECT_FALSE(EstTableSelectionnee(152));
    }
    EXPECT_TRUE(TablesSelectionneesImport.EstVide());
    // the scope empties the set when an exception leaves it too
    try {
        TPorteeSelectionImport portee(TablesDuGroupe(GroupeImport::SMSType));
        // Unwinding the stack runs the destructor of the scope before the handler is reached, so a
        // failed import cannot leave a selection behind to filter the next opening.
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(TablesSelectionneesImport.EstVide());
    // the groups do not overlap: unticking one leaves the others whole
    EnsembleTablesImport tout;
    for (GroupeImport g : {GroupeImport::Orientation, GroupeImport::Bulletin, GroupeImport::MotifAbsence, GroupeImport::Appreciations,
                           GroupeImport::MotifPunitionSanction, GroupeImport::InternetAliment, GroupeImport::SMSType})
        tout.Unir(TablesDuGroupe(g));
    tout.Soustraire(TablesDuGroupe(GroupeImport::Bulletin));
    // After the report cards are taken out, 6 is gone while 58, 3 and 104, brought by other
    // groups, are still there.
    EXPECT_TRUE(tout.Contient(58) && tout.Contient(3) && tout.Contient(104) && !tout.Contient(6));
    // The result is 20 characters long: the two of "2_" and the first 18 of the name, which end
    // just after the 3. The rest of the 27-character name is cut.
    EXPECT_EQ(NomSecondExemplaire("Standard coll\xE8ge 3\xE8me ann\xE9" "e"), "2_Standard coll\xE8ge 3");
}

// ---------------------------------------------------------------- per-table source

TEST_F(ImportAutreBase, BaseEnFichiersTablesPuisSecondImportQuiNAjouteRien) {
    CreerSource("Source.TVL", 2020);
    CreerOuverte();
    // Called for its effect on the buffer: the next line reads the ident of the record it found.
    Numero(*accueils, "Lyc\xE9" "e A");
    const uint32_t identA = reinterpret_cast<Accueil*>(accueils->Tampon())->Ident;
    // Counted before the import because the result is checked as a difference, whatever templates
    // a new base starts with.
    const uint32_t sms = UniteSMSTypes().Compter();

    const std::string rapport = Importer(Chemin("Source.TVL"), Groupes({GroupeImport::Orientation, GroupeImport::SMSType}));
    EXPECT_TRUE(TablesSelectionneesImport.EstVide());
    // the matched establishment takes the source's content and keeps its ident; the other is created
    EXPECT_EQ(accueils->Compter(), 2u);
    EXPECT_EQ(Lieu("Lyc\xE9" "e A"), "Brest");
    // The call to Lieu just above has made this establishment current, so the buffer holds its
    // ident. The two checks must stay in this order.
    EXPECT_EQ(reinterpret_cast<Accueil*>(accueils->Tampon())->Ident, identA);
    EXPECT_EQ(Lieu("Lyc\xE9" "e B"), "Quimper");
    // a language is never created: the link to the missing one stays out
    EXPECT_EQ(langues->Compter(), 1u);
    // The source has two links. The one from A to Anglais has both ends here; the one from B to
    // Espagnol has lost its language and is dropped, though B itself was created.
    ASSERT_EQ(liens->Compter(), 1u);
    StockageAllerAuPremier(liens->Table(), 1);
    const Lien lien = *reinterpret_cast<Lien*>(liens->Tampon());
    // The link must carry the numbers these records have in the open base, not those they had in
    // the source.
    EXPECT_EQ(lien.Accueil, Numero(*accueils, "Lyc\xE9" "e A"));
    EXPECT_EQ(lien.Langue, Numero(*langues, "Anglais"));
    EXPECT_EQ(UniteSMSTypes().Compter(), sms + 1);
    // The report counts what was added: one SMS template and one establishment. The establishment
    // that was matched and overwritten is not counted, and the new link has no line of its own.
    EXPECT_EQ(rapport, "1 " + TraduireCle("TvlImportDonneesD1AutreBaseSMSTypeVSImport") + "\r\n1 " +
                           TraduireCle("TvlImportDonneesD1AutreBaseEtablissementAccueilsImport") + "\r\n  " +
                           TraduireCle("TvlImportDonneesD1AutreBaseImportesImport"));
    // This entry marks an import from per-table files; the single-file import leaves "9" instead,
    // as its own test checks.
    EXPECT_TRUE(Contient(Historique(), "1111"));
    EXPECT_FALSE(Contient(Historique(), "11"));
    // the spare slot is free again
    NumeroBaseCourante = 1;
    // Tables answer for the base whose number is current, so slot 1 is selected for the length of
    // this check. EXPECT_EQ does not leave the test on failure, so the number is put back to 0 in
    // either case.
    EXPECT_EQ(accueils->Table(), nullptr);
    NumeroBaseCourante = 0;

    // Taken between the two imports, to show what the second one changes. The history is counted
    // apart because it grows even when nothing is imported.
    const std::string avant = essai_base::Contenu(".IBA");
    const size_t entrees = Historique().size();
    // Now both establishments find their namesake with the same content and the template is
    // already present, so the report says that nothing came in.
    EXPECT_EQ(Importer(Chemin("Source.TVL"), Groupes({GroupeImport::Orientation, GroupeImport::SMSType})),
              TraduireCle("TvlImportDonneesD1AutreBaseAucuneDonneeImportee"));
    EXPECT_EQ(essai_base::Contenu(".IBA"), avant);
    EXPECT_GT(Historique().size(), entrees); // the entries are written again
}

// The bank of appraisals from another base: a family of the same category and name is matched
// whatever its case and takes the source's name; the teachers' own families and texts stay behind.
TEST_F(ImportAutreBase, BanqueDAppreciationsSansCeQuiEstAUnProfesseur) {
    ASSERT_TRUE(Creer(Chemin("Source.TVL"), 2020));
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
    // The record number of the teacher just created, still current. It serves as owner below,
    // where 0 stands for no owner.
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerFamilleGenerique(0, "Travail", 0));
    const uint32_t travail = StockageNumeroRecordCourant(UniteFamillesGeneriques().Table());
    ASSERT_TRUE(CreerFamilleGenerique(1, "Perso", martin));
    ASSERT_TRUE(CreerAppreciationGenerique(travail, "Bon travail.", 0));
    // A teacher's text inside a shared family. The family is imported, so this text can stay
    // behind only if the owner is examined on the text as well as on the family.
    ASSERT_TRUE(CreerAppreciationGenerique(travail, "Priv\xE9.", martin));
    EnregistrerBase(0);
    FermerBase();

    ASSERT_TRUE(Creer(Chemin("College.TVL"), 2021));
    // Same category 0 as the source's family, with the name in capitals, so the two must be
    // paired.
    ASSERT_TRUE(CreerFamilleGenerique(0, "TRAVAIL", 0));
    const uint32_t ici = StockageNumeroRecordCourant(UniteFamillesGeneriques().Table());
    // Kept to prove later that the family was renamed in place and not replaced by a new one.
    const uint32_t identIci = FamilleGeneriqueCourante().Ident;
    ASSERT_TRUE(CreerAppreciationGenerique(ici, "D\xE9j\xE0 l\xE0.", 0));
    EnregistrerBase(0);

    const std::string rapport = Importer(Chemin("Source.TVL"), Groupes({GroupeImport::Appreciations}));
    ASSERT_EQ(FamillesGeneriquesNombre(), 1u);
    ASSERT_TRUE(FamilleGeneriqueTrouverParIdent(identIci));
    EXPECT_EQ(FamilleGeneriqueCourante().Nom.Texte(), "Travail");
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 2u);
    // The text already here and "Bon travail." both hang on the record that existed before the
    // import, so the imported text was attached to the matched family.
    EXPECT_EQ(AppreciationsGeneriquesCompterFamilleProprietaire(ici, 0), 2u);
    // One text was added. The family was matched, not created, and gets no line in the report.
    EXPECT_EQ(rapport, "1 " + TraduireCle("TvlImportDonneesD1AutreBaseAppreciationGeneriquesImport") + "\r\n  " +
                           TraduireCle("TvlImportDonneesD1AutreBaseImportesImport"));
}

// The report-card templates of another base: its standard template stays behind, a name already
// used here comes under "2_" before it, and the templates already here are left as they are.
TEST_F(ImportAutreBase, MaquettesDeBulletinSansLeStandardNiEcraser) {
    ASSERT_TRUE(Creer(Chemin("Source.TVL"), 2020));
    ASSERT_EQ(BulletinsNombre(), 1u) << "the standard template of a new base";
    ASSERT_TRUE(BulletinsCreer("Notes"));
    Bulletin notes = BulletinCourant();
    // Differs from the 0 that the other templates show below, so it proves that the content
    // travels with the renamed copy.
    notes.ToleranceEvolution = 15;
    ASSERT_TRUE(BulletinModifier(notes));
    ASSERT_TRUE(BulletinsCreer("Autre"));
    EnregistrerBase(0);
    FermerBase();

    ASSERT_TRUE(Creer(Chemin("College.TVL"), 2021));
    // The capitals make this a clash with the source's "Notes" only if names are compared without
    // regard to case.
    ASSERT_TRUE(BulletinsCreer("NOTES"));
    EnregistrerBase(0);

    const std::string rapport = Importer(Chemin("Source.TVL"), Groupes({GroupeImport::Bulletin}));
    std::vector<std::string> noms;
    UniteBulletins().Parcourir(2, [&] {
        noms.push_back(BulletinCourant().Nom.Texte() + "/" + std::to_string(BulletinCourant().ToleranceEvolution));
        return false;
    });
    // In name order: the source's "Notes" renamed and still at 15, "Autre" added under its own
    // name, the local "NOTES" untouched, and a single standard template. Two were added, as the
    // report says.
    EXPECT_EQ(noms, (std::vector<std::string>{"2_Notes/15", "Autre/0", "NOTES/0", TraduireCle("TvlBulletinStandard") + "/0"}));
    EXPECT_EQ(rapport, "2 " + TraduireCle("TvlImportDonneesD1AutreBaseBulletinsImport") + "\r\n  " +
                           TraduireCle("TvlImportDonneesD1AutreBaseImportesImport"));
}

TEST_F(ImportAutreBase, RienDeCocheNeLitRien) {
    CreerSource("Source.TVL", 2020);
    CreerOuverte();
    const std::string avant = essai_base::Contenu();
    EXPECT_EQ(Importer(Chemin("Source.TVL"), {}), TraduireCle("TvlImportDonneesD1AutreBaseAucuneDonneeImportee"));
    // The single-file import returns an empty report even when it succeeds, so "" here means
    // neither failure nor success. The comparison of contents below is what shows that nothing was
    // read in.
    EXPECT_EQ(Importer(Chemin("Source.sav"), {}), "");
    EXPECT_EQ(essai_base::Contenu(), avant);
}

// The levels as this program declares them: another base's levels are paired with this base's of
// the same name, never created nor changed; a link to a level of the source that this base lacks
// is not created, the others are, once; a second import adds nothing.
TEST_F(ImportAutreBase, NiveauxAppariesJamaisCreesNiChanges) {
    // Local to this test, so it has to be registered, declared and later withdrawn by hand, while
    // the object still exists.
    TUniteTable liensNiveaux(DescriptionLiensNiveaux());
    liensNiveaux.Initialiser();
    InscrireUniteTable(".RSE", liensNiveaux);
    DeclarationImport l;
    l.IndexCle = 2;
    l.Apparier = false;
    l.Extremites = {offsetof(LienNiveau, Niveau), offsetof(LienNiveau, Accueil)};
    DeclarerImport(liensNiveaux, l);
    auto lier = [&](const std::string& niveau, const std::string& accueil) {
        LienNiveau r;
        liensNiveaux.InitialiserEnregistrement(&r);
        // The search makes the level current, and the next line reads its record number from
        // there. Nothing may move that table in between.
        ASSERT_TRUE(NiveauxTrouverParNom(niveau));
        r.Niveau = StockageNumeroRecordCourant(UniteNiveaux().Table());
        r.Accueil = Numero(*accueils, accueil);
        ASSERT_TRUE(liensNiveaux.Creer(&r, liensNiveaux.Commande(1, 0)));
    };

    ASSERT_TRUE(Creer(Chemin("Source.TVL"), 2020));
    ASSERT_TRUE(NiveauxCreer("ULIS", true));
    ASSERT_TRUE(NiveauxCreer("2NDE PRO", true));
    AjouterAccueil("Lyc\xE9" "e A", "Brest");
    lier("ULIS", "Lyc\xE9" "e A");
    lier("2NDE PRO", "Lyc\xE9" "e A");
    EnregistrerBase(0);
    FermerBase();

    ASSERT_TRUE(Creer(Chemin("College.TVL"), 2021));
    // Created with false here and with true in the source, so that an overwrite would show in
    // Modifiable.
    ASSERT_TRUE(NiveauxCreer("ULIS", false));
    EnregistrerBase(0);
    ASSERT_TRUE(NiveauxTrouverParNom("ULIS"));
    // A copy, because later searches change the current level.
    const Niveau ulis = NiveauCourant();
    const uint32_t niveaux = NiveauxCompter();
    // Both rounds have the same expectations. The first creates the single possible link, from
    // ULIS to the establishment, and the second must not double it; "2NDE PRO" has no counterpart,
    // so its link stays out both times.
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        Importer(Chemin("Source.TVL"), Groupes({GroupeImport::Orientation}));
        EXPECT_EQ(NiveauxCompter(), niveaux);
        EXPECT_FALSE(NiveauxTrouverParNom("2NDE PRO"));
        ASSERT_TRUE(NiveauxTrouverParNom("ULIS"));
        EXPECT_EQ(NiveauCourant().Ident, ulis.Ident);
        EXPECT_EQ(NiveauCourant().Modifiable, ulis.Modifiable);
        ASSERT_EQ(liensNiveaux.Compter(), 1u);
        StockageAllerAuPremier(liensNiveaux.Table(), 1);
        const LienNiveau lien = *reinterpret_cast<LienNiveau*>(liensNiveaux.Tampon());
        ASSERT_TRUE(NiveauxTrouverParNom("ULIS"));
        EXPECT_EQ(lien.Niveau, StockageNumeroRecordCourant(UniteNiveaux().Table()));
        EXPECT_EQ(lien.Accueil, Numero(*accueils, "Lyc\xE9" "e A"));
    }
    // The base is closed first, while the table is still registered. Then the declaration and the
    // registration are removed, because both refer to a local object about to be destroyed.
    FermerBase();
    RetirerImport(liensNiveaux);
    DesinscrireUniteTable(liensNiveaux);
}

// ---------------------------------------------------------------- single-file source

TEST_F(ImportAutreBase, BaseEnFichierUniqueAjouteSansEcraserNiLier) {
    CreerSource("Source.TVL", 2020);
    CreerOuverte();
    EXPECT_EQ(Importer(Chemin("Source.sav"), Groupes({GroupeImport::Orientation, GroupeImport::SMSType})), "");
    EXPECT_EQ(accueils->Compter(), 2u);
    // The matched establishment keeps its own place, where the per-table import would have turned
    // it into Brest. The count of two comes from the one that was absent.
    EXPECT_EQ(Lieu("Lyc\xE9" "e A"), "Morlaix");
    EXPECT_EQ(langues->Compter(), 1u);
    // No link comes from a single file, not even the one from A to Anglais, although both of its
    // ends exist here.
    EXPECT_EQ(liens->Compter(), 0u);
    const auto historique = Historique();
    EXPECT_TRUE(Contient(historique, "9"));
    EXPECT_FALSE(Contient(historique, "1111"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(BaseChargee());
}

// ---------------------------------------------------------------- damaged sources

TEST_F(ImportAutreBase, SourceAbimeeLaisseLaBaseOuverteTelleQuelle) {
    CreerSource("Source.TVL", 2020);
    CreerOuverte();
    // Lists both shapes of the source. Each case copies them all to a directory of its own, so the
    // damage done by one case does not reach the next.
    const QStringList fichiers = QDir(dossier.path()).entryList({"Source.*"}, QDir::Files);
    // Shortens a file in place. Taking 5 bytes off the table of links removes less than one
    // 12-byte record, so the data no longer ends on a whole one.
    auto redimensionner = [](const std::string& chemin, qint64 taille) { QFile(QString::fromStdString(chemin)).resize(taille); };
    auto taille = [](const std::string& chemin) { return QFileInfo(QString::fromStdString(chemin)).size(); };
    // Declared outside the cases because the lock must outlive the function that takes it and
    // still be held while the import runs.
    std::unique_ptr<TVerrouFichier> verrou;
    // Nom labels a failure, Fichier chooses the shape of the source, and Abimer receives the path
    // of the copied base and spoils it, or spoils the conditions of its opening.
    const struct Cas {
        const char* Nom;
        const char* Fichier;
        std::function<void(const std::string& base)> Abimer;
    } cas[] = {
        {"fichier de table absent", "Source.TVL", [](const std::string& b) { QFile::remove(QString::fromStdString(CheminAvecTag(b, ".ETC"))); }},
        {"fichier de table tronque", "Source.TVL", [&](const std::string& b) { redimensionner(CheminAvecTag(b, ".ETC"), 30); }},
        {"enregistrement coupe", "Source.TVL",
         [&](const std::string& b) { redimensionner(CheminAvecTag(b, ".REL"), taille(CheminAvecTag(b, ".REL")) - 5); }},
        {"version ulterieure", "Source.TVL",
         [](const std::string& b) {
             QFile f(QString::fromStdString(b));
             // Opened for reading and writing because write-only access would empty the file in
             // Qt. Only the two bytes at offset 2 change.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(2);
             const char mineure[2] = {1, 0};
             f.write(mineure, 2);
         }},
        {"fichier unique coupe", "Source.sav", [&](const std::string& b) { redimensionner(b, taille(b) / 2); }},
        {"base en usage", "Source.TVL",
         [&](const std::string& b) {
             verrou = std::make_unique<TVerrouFichier>();
             ASSERT_EQ(verrou->Prendre(CheminVerrou(b)), ResultatVerrou::Pris);
         }},
        {"quatre bases ouvertes", "Source.TVL",
         [](const std::string&) {
             while (TMultiFichier::NombreBases(&FichiersTVL) < 4) ASSERT_TRUE(TMultiFichier::AjouterBase(&FichiersTVL));
             // Slots 1 to 3 are marked as loaded, so none of the four is left for the source.
             for (int64_t n = 1; n < 4; ++n) FichiersTVL.Entree(n)->SetCharge(true);
         }},
    };
    // Taken once, before the loop: whatever a case left behind would also make the following ones
    // fail.
    const std::string avant = essai_base::Contenu();
    const auto historique = Historique();
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString copie = dossier.path() + QString("/cas%1").arg(++i);
        ASSERT_TRUE(QDir().mkpath(copie));
        for (const QString& f : fichiers) ASSERT_TRUE(QFile::copy(dossier.path() + "/" + f, copie + "/" + f));
        const std::string source = copie.toStdString() + "/" + c.Fichier;
        c.Abimer(source);
        messages.clear();
        const std::string rapport = Importer(source, Groupes({GroupeImport::Orientation, GroupeImport::SMSType}));
        // Some refusals come as a message and others as the returned report. Gathering them here
        // lets a single check require that the user was told something.
        if (!rapport.empty()) messages.push_back(rapport);
        // The lock is released and the extra bases are removed before the checks, so that these
        // see the open base alone and the next case starts clear.
        verrou.reset();
        while (TMultiFichier::NombreBases(&FichiersTVL) > 1) TMultiFichier::EnleverBase(&FichiersTVL, 1);
        EXPECT_FALSE(messages.empty());
        EXPECT_EQ(essai_base::Contenu(), avant);
        EXPECT_EQ(Historique(), historique);
        EXPECT_FALSE(BaseModifiee());
        EXPECT_TRUE(BaseChargee());
        EXPECT_TRUE(TablesSelectionneesImport.EstVide());
        // An import stopped halfway must still give the current number back to the open base,
        // since table access depends on it.
        EXPECT_EQ(NumeroBaseCourante, 0);
    }
}

// ---------------------------------------------------------------- recovery and previous year

std::map<QString, std::pair<QByteArray, qint64>> EmpreintesImport(const QString& dossier) {
    // Maps each file name to its MD5 and its modification time. The time catches a file rewritten
    // with the same bytes, and a file added beside the source appears as a new key.
    std::map<QString, std::pair<QByteArray, qint64>> e;
    // the source's files and its archive, not the open base's
    for (const QFileInfo& f : QDir(dossier).entryInfoList(QDir::Files)) {
        if (f.fileName().startsWith("College")) continue;
        QFile fichier(f.absoluteFilePath());
        fichier.open(QIODevice::ReadOnly);
        e[f.fileName()] = {QCryptographicHash::hash(fichier.readAll(), QCryptographicHash::Md5), f.lastModified().toMSecsSinceEpoch()};
    }
    return e;
}

// Another copy of the base gives back the notebook entries this one lost, with their content and
// work, on the same course; it doubles none it kept, writes nothing beside the copy, and a copy
// without any says so.
TEST_F(ImportAutreBase, RecuperationDesCahiersDeTextes) {
    CreerSource("Vide.TVL", 2021);
    ASSERT_TRUE(Creer(Chemin("College.TVL"), 2021));
    Cours c{};
    c.Duree = 1;
    c.Semaines.Ajouter(3);
    c.Semaines.Ajouter(4);
    ASSERT_TRUE(CoursCreer(c));
    const uint32_t cours = CoursNumeroCourant();
    // One entry for each week, each with a content, a publication and a piece of work. The calls
    // after the creation act on the entry just created, so their order matters.
    for (int32_t semaine : {3, 4}) {
        TypeDomaineHebdomadaire s{};
        s.Ajouter(semaine);
        ASSERT_TRUE(CreerCahierDeTexte("s\xE9" "ance " + std::to_string(semaine), cours, s));
        // 'a' + 3 is 'd' and 'a' + 4 is 'e', so each week has its own letter. 300 characters are
        // more than the 255 a short string can hold.
        ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine(std::string(300, char('a' + semaine)))));
        ASSERT_TRUE(ModifierPublicationCahierDeTexte(true));
        ASSERT_TRUE(CreerTravailAFaire("exercice " + std::to_string(semaine), kTravailAFaire, CahierDeTexteNumeroCourant(), 44470));
    }
    EnregistrerBase(0);
    // The copy is written before the loss below, so it holds both entries.
    ASSERT_TRUE(EnregistrerFichierBase(Chemin("Copie.TVL"), true));
    // this base loses the week-3 entry, with its work and content
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), CahiersDeTexteDuCours(cours).front()));
    // Deletes the current entry, which the line above has just selected: the first of the course,
    // that of week 3.
    SupprimerCahierDeTexte();
    ASSERT_EQ(CahiersDeTexteCompter(), 1u);
    messages.clear();
    const auto avant = EmpreintesImport(dossier.path());

    RecupererCahiersDepuis(Chemin("Vide.TVL"));
    EXPECT_TRUE(Contient(messages, "Aucun cahier de texte dans la base s\xE9lectionn\xE9" "e"));
    EXPECT_EQ(CahiersDeTexteCompter(), 1u);
    RecupererCahiersDepuis(Chemin("Copie.TVL"));
    EXPECT_TRUE(Contient(messages, "N'oublier pas de sauvegarder la base..."));
    const std::vector<uint32_t> cahiers = CahiersDeTexteDuCours(cours);
    ASSERT_EQ(cahiers.size(), 2u);
    // Copied out of the table, since the reads that follow may change the current record.
    const CahierDeTexte revenu = *LireEnregistrement<CahierDeTexte>(cahiers.front());
    EXPECT_EQ(revenu.Titre.Texte(), "s\xE9" "ance 3");
    EXPECT_EQ(revenu.Publie, 1);
    std::string contenu;
    RecupererTexteChaine(revenu.Contenu, contenu);
    EXPECT_EQ(contenu, std::string(300, 'd'));
    // The work must hang on the entry brought back, and the kept entry must still have exactly
    // one, not a second from the copy.
    ASSERT_EQ(CahierDeTexteCompterTravaux(cahiers.front()), 1u);
    EXPECT_EQ(LireLibelleTravailAFaire(TravauxDuCahier(cahiers.front()).front()), "exercice 3");
    EXPECT_EQ(CahierDeTexteCompterTravaux(cahiers.back()), 1u);
    RecupererCahiersDepuis(Chemin("Copie.TVL"));
    EXPECT_EQ(CahiersDeTexteCompter(), 2u) << "nothing doubled";
    EXPECT_EQ(EmpreintesImport(dossier.path()), avant);
    EXPECT_TRUE(BaseChargee());
}

// A recovery its provider does not offer reads no source and says nothing, even with its copy
// installed.
TEST_F(ImportAutreBase, RecuperationsNonOffertesNeLisentRien) {
    CreerSource("Source.TVL", 2020);
    CreerOuverte(2021);
    const auto avant = EmpreintesImport(dossier.path());
    std::vector<std::string> copies;
    // The copying function is installed, but nothing here says that the import of averages is
    // offered. The test on previous years sets that hook as well.
    ResultatsDonnees.ImporterHistorique = [&](int) { copies.push_back("moyennes"); };
    bool confirme = false;
    // The assignment is also the returned value: it records the call and accepts at once.
    DialoguesDonnees.ConfirmerTransfertHistorique = [&](const TypeRubriquesInfos&) { return confirme = true; };

    EXPECT_FALSE(ImporterMoyennesDepuis(Chemin("Source.TVL")));
    EXPECT_TRUE(copies.empty());
    EXPECT_FALSE(confirme);
    // The streamed text is evaluated only when the check fails, that is when there is a first
    // message to show.
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(EmpreintesImport(dossier.path()), avant);
    EXPECT_TRUE(BaseChargee());
}

// Another copy of the base gives back the punishments and sanctions this one lost, on the same
// pupil and nature, and doubles none it kept; a copy without any says so and changes nothing.
TEST_F(ImportAutreBase, RecuperationDesPunitionsEtSanctions) {
    CreerSource("Vide.TVL", 2021);
    ASSERT_TRUE(Creer(Chemin("College.TVL"), 2021));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DURAND");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    // Taken from the natures that a new base already holds; 0 would mean that it has none of this
    // kind.
    const uint32_t retenue = NaturePunitionDeGenre(kGenrePunitionRetenue);
    ASSERT_NE(retenue, 0u);
    // Two punishments that differ by their date, 3 and 4 September. One will be lost and the other
    // kept, which tests recovery and the absence of doubles together.
    for (int jour : {3, 4}) {
        Punition p;
        PunitionVider(p);
        p.Eleve = eleve;
        p.Nature = retenue;
        p.DateDemande = double(EncoderDate(2021, 9, jour));
        ASSERT_TRUE(PunitionCreer(p, false));
    }
    const std::vector<uint32_t> natures = NaturesSanctionNumeros();
    ASSERT_FALSE(natures.empty());
    Sanction s;
    SanctionVider(s);
    s.Eleve = eleve;
    s.Nature = natures.front();
    s.Date = double(EncoderDate(2021, 9, 5));
    ASSERT_TRUE(SanctionCreer(s));
    EnregistrerBase(0);
    ASSERT_TRUE(EnregistrerFichierBase(Chemin("Copie.TVL"), true));
    // this base loses the first punishment and the sanction
    ASSERT_TRUE(StockageAllerAuPremier(UnitePunitions().Table(), 1));
    // Deletes the record made current just above. One punishment and no sanction remain, hence the
    // total of 1 on the check below.
    PunitionSupprimer();
    SanctionsSupprimerToutes();
    ASSERT_EQ(PunitionsNombre() + SanctionsNombre(), 1u);
    messages.clear();

    RecupererPunitionsSanctionsDepuis(Chemin("Vide.TVL"));
    EXPECT_TRUE(Contient(messages, "Aucune Punition/Sanction dans la base s\xE9lectionn\xE9" "e"));
    EXPECT_EQ(PunitionsNombre() + SanctionsNombre(), 1u);
    RecupererPunitionsSanctionsDepuis(Chemin("Copie.TVL"));
    EXPECT_TRUE(Contient(messages, "N'oublier pas de sauvegarder la base..."));
    std::vector<double> dates;
    // The callback is a plain function, which a lambda converts to only without captures, so the
    // vector travels through the untyped pointer.
    PunitionsParcourir(
        [](void* d) {
            EXPECT_EQ(PunitionCourante().Nature, NaturePunitionDeGenre(kGenrePunitionRetenue));
            static_cast<std::vector<double>*>(d)->push_back(PunitionCourante().DateDemande);
            return false;
        },
        &dates);
    // The recovered punishment may come after the kept one in the walk, so the dates are sorted
    // before being compared. 3 September has come back and 4 September appears once.
    std::sort(dates.begin(), dates.end());
    EXPECT_EQ(dates, (std::vector<double>{double(EncoderDate(2021, 9, 3)), double(EncoderDate(2021, 9, 4))}));
    ASSERT_EQ(SanctionsNombre(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteSanctions().Table(), 1));
    EXPECT_EQ(SanctionCourante().Eleve, eleve);
    EXPECT_EQ(SanctionCourante().Nature, natures.front());
    EXPECT_EQ(SanctionCourante().Date, double(EncoderDate(2021, 9, 5)));
}

TEST_F(ImportAutreBase, MoyennesDUneAnneePrecedenteSeulement) {
    CreerSource("Annee2020.TVL", 2020);
    CreerSource("Annee2021.TVL", 2021);
    CreerSource("Annee2022.TVL", 2022);
    // With 2021 open, the three sources are the year before, the same year and the year after.
    // Only the first may give its averages.
    CreerOuverte(2021);
    std::vector<int> importees;
    // Has a value only once the confirmation was asked, which tells a refusal before the question
    // from one after it.
    std::optional<TypeRubriquesInfos> vues;
    bool valider = true;
    ResultatsDonnees.ImportHistoriqueOffert = [] { return true; };
    ResultatsDonnees.ImporterHistorique = [&](int source) { importees.push_back(source); };
    // The variable is captured by reference, so the end of the test can change the answer without
    // installing the hook again.
    DialoguesDonnees.ConfirmerTransfertHistorique = [&](const TypeRubriquesInfos& infos) {
        vues = infos;
        return valider;
    };
    const struct {
        const char* Fichier;
        bool Acceptee;
    } cas[] = {{"Annee2020.TVL", true}, {"Annee2020.sav", true}, {"Annee2021.TVL", false}, {"Annee2022.sav", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Fichier);
        messages.clear();
        importees.clear();
        vues.reset();
        EXPECT_EQ(ImporterMoyennesDepuis(Chemin(c.Fichier)), c.Acceptee) << (messages.empty() ? "" : messages[0]);
        EXPECT_EQ(importees.size(), c.Acceptee ? 1u : 0u);
        if (c.Acceptee) {
            ASSERT_TRUE(vues);
            EXPECT_EQ(vues->AnneeScolaire, "2020-2021");
            // The two older years come from the history that CreerSource wrote in the opposite
            // order.
            EXPECT_EQ(vues->AutresAnnees, "2005 - 2006, 2006 - 2007");
        } else {
            EXPECT_FALSE(vues);
            // A refused year gives exactly one message, no confirmation and no copy. 2020-2021 is
            // the latest year accepted for a base opened on 2021-2022.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find("Seules les ann\xE9" "es 2020-2021 et ant\xE9rieures"), std::string::npos) << messages[0];
        }
    }

    // the command: the history entry only when averages were imported
    choix.reset();
    DialoguesDonnees.ChoisirFichierBase = [this](const std::string&, const std::string&) { return Chemin("Annee2020.TVL"); };
    // The source is acceptable but the user declines, so the command must leave no trace in the
    // history. The same call with agreement then writes the entry.
    valider = false;
    ImporterMoyennesAnneePrecedente();
    EXPECT_FALSE(Contient(Historique(), "4"));
    valider = true;
    ImporterMoyennesAnneePrecedente();
    EXPECT_TRUE(Contient(Historique(), "4"));
}

// Another base's notebook categories and work models are never brought over, even with their
// tables chosen beside every group: the open base keeps its own, with their idents.
TEST_F(ImportAutreBase, CategoriesEtModelesDuCahierJamaisImportes) {
    ASSERT_TRUE(Creer(Chemin("Source.TVL"), 2020));
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Sortie"));
    ASSERT_TRUE(CreerModeleTravailAFaire(0, "Fiche de lecture", 2));
    // Selects the category that the next line renames. The open base has the same one under its
    // default label, so an import matching on the ident would show as a change of name.
    ASSERT_TRUE(CategoriesCahierDeTexteTrouverParLibelle("TP"));
    ASSERT_TRUE(ModifierLibelleCategorieCahierDeTexte("Travaux pratiques"));
    EnregistrerBase(0);
    FermerBase();
    CreerOuverte();
    // Writes the label and ident of each category, then of each model, into one string. An
    // addition, a renaming or a new ident all show in a single comparison.
    auto contenu = [] {
        std::string s;
        UniteCategoriesCahierDeTexte().Parcourir(1, [&] {
            s += CategorieCahierDeTexteCourante().Libelle.Texte() + "/" + std::to_string(CategorieCahierDeTexteCourante().Ident) + " ";
            return false;
        });
        UniteModelesTravailAFaire().Parcourir(1, [&] {
            s += ModeleTravailAFaireCourant().Libelle.Texte() + "/" + std::to_string(ModeleTravailAFaireCourant().Ident) + " ";
            return false;
        });
        return s;
    };
    const std::string avant = contenu();
    ASSERT_EQ(avant, "Cours/1 Correction/2 Devoir/3 Interro/4 TD/5 TP/6 Le\xE7on du jour/1 R\xE9vision g\xE9n\xE9rale pour contr\xF4le/2 "
                     "Chapitre/3 Exercices/4 R\xE9" "daction/5 ")
        << "a new base's defaults, in ident order";
    EnsembleTablesImport tables = Groupes({GroupeImport::Orientation, GroupeImport::Bulletin, GroupeImport::MotifAbsence,
                                           GroupeImport::Appreciations, GroupeImport::MotifPunitionSanction,
                                           GroupeImport::InternetAliment, GroupeImport::SMSType});
    // The two tables are added by number on top of all seven groups, so selecting them is shown
    // not to be enough to import them.
    tables.Ajouter(137);
    tables.Ajouter(139);
    Importer(Chemin("Source.TVL"), tables);
    EXPECT_EQ(contenu(), avant);
    EXPECT_FALSE(CategoriesCahierDeTexteTrouverParLibelle("Sortie"));
    EXPECT_FALSE(ModelesTravailAFaireTrouverParLibelle(0, "Fiche de lecture"));
    EXPECT_TRUE(BaseChargee());
}

// The canteen's dishes of another base: matched on the name whatever the case, added when absent,
// a dish of this base never changed; the meals stay behind.
TEST_F(ImportAutreBase, PlatsDesMenusAppariesSurLeNom) {
    ASSERT_TRUE(Creer(Chemin("Source.TVL"), 2020));
    ASSERT_TRUE(CreerAliment("Tarte aux pommes", kPlatDessert));
    ASSERT_TRUE(CreerAliment("Poulet basquaise", kPlatPrincipal));
    ASSERT_TRUE(CreerRepas("Menu", true, 44000));
    EnregistrerBase(0);
    FermerBase();

    ASSERT_TRUE(Creer(Chemin("College.TVL"), 2021));
    // Same name in capitals but another kind of dish, a starter against a dessert, so both the
    // matching and the absence of change can be seen.
    ASSERT_TRUE(CreerAliment("TARTE AUX POMMES", kPlatEntree));
    EnregistrerBase(0);

    const std::string rapport = Importer(Chemin("Source.TVL"), Groupes({GroupeImport::InternetAliment}));
    std::vector<std::string> plats;
    UniteAliments().Parcourir(3, [&] {
        plats.push_back(AlimentCourant().Nom.Texte() + "/" + std::to_string(AlimentCourant().Plat));
        return false;
    });
    // The local dish keeps its capitals and its 0, that of a starter, and the main course is added
    // with 1.
    EXPECT_EQ(plats, (std::vector<std::string>{"Poulet basquaise/1", "TARTE AUX POMMES/0"}));
    EXPECT_EQ(RepasCompter(), 0u);
    // rfind with position 0 can match only at the start, so this checks that the report begins
    // with a count of one dish.
    EXPECT_EQ(rapport.rfind("1 " + TraduireCle("TvlImportDonneesD1AutreBaseInternetAlimentImport"), 0), 0u) << rapport;
}

} // namespace
