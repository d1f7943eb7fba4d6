// The readers under test and their seeds. Each reader gets the bytes of a file as it would come
// from outside (a copy, a download, a damaged disk) and must refuse what it cannot read in its
// documented way, leaving the files it was given and the program's state as they were.
#include "Lecteurs.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/ArchivesBase.h"
#include "basefile/FichierBase.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/ModulesBasefile.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "foundation/ArrayOfBooleen.h"
#include "foundation/ArrayOfInteger.h"
#include "foundation/ArrayOfString.h"
#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "foundation/ModulesFondation.h"
#include "imports/eleves/ArchiveSconet.h"
#include "imports/eleves/BaseDbXMLSconet.h"
#include "imports/structures/ArticlesStsWeb.h"
#include "imports/texte/VclImportExport.h"
#include "foundation/Serialisation.h"
#include "objectdb/ChangementDeLangue.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtf/Rtf.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/ResourceModules.h"
#include "platform/xml/SaxReader.h"
#include "platform/zip/Zip.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "tables/notes/BanqueAppreciations.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/JournalCrochet.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/Stockage.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/ImportAbsencesModule.h"
#include "tables/viescolaire/MouvementsAbsences.h"
#include "tables/LectureDBase.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/UniteTable.h"
#include "tests/tables/AnneeQuinzaine.h"
#include "tests/tables/EssaiDBase.h"
#include "tables/EcnDonnee.h"
#include "tables/ElementsImport.h"
#include "tables/FichierBasePourTables.h"
#include "timetable/ImportVyx.h"
#include "timetable/LecteursElevesVyx.h"
#include "timetable/LecteursReferencesVyx.h"
#include "timetable/ListesImportVyx.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/ModulesTables.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/personnes/TvlFonctions.h"
#include "imports/administratif/GepScolarite.h"
#include "imports/administratif/GepEleves.h"
#include "imports/administratif/GepStructures.h"
#include "tables/orientation/ImportFichierOrientations.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"
#include "imports/administratif/TvlGep.h"

namespace tvl::fuzz {

namespace {

// Root of every path that Dossier builds. It is null until Preparer has run, so no seed maker or
// reader that touches the disk can be called before it.
QTemporaryDir* gDossier = nullptr;

// Gives the path of a subfolder and makes it on the way; a folder already there is no error, so
// callers use this wherever they need the path, not just the first time.
std::string Dossier(const std::string& sous) {
    const std::string d = gDossier->path().toStdString() + "/" + sous;
    QDir().mkpath(QString::fromStdString(d));
    return d;
}

// A file that cannot be opened gives the same empty result as an empty file. Callers that must
// tell the two apart have to check for themselves, as GrainesJournal does by dropping an empty
// journal.
Octets LireFichier(const std::string& chemin) {
    QFile f(QString::fromStdString(chemin));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return Octets(b.begin(), b.end());
}

void EcrireFichier(const std::string& chemin, const uint8_t* d, size_t n) {
    QFile f(QString::fromStdString(chemin));
    // Truncating matters because the same path is written again for each input: without it, a
    // short input would keep the tail of a longer one before it.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(reinterpret_cast<const char*>(d), static_cast<qint64>(n));
}

// Every file of a folder and its bytes.
std::map<std::string, Octets> Empreinte(const std::string& dossier) {
    std::map<std::string, Octets> e;
    // Takes the files directly in the folder and does not go down into subfolders. Two results
    // compare equal only when both the names and all the bytes agree, which is how the readers
    // show that a refusal changed nothing.
    for (const QString& f : QDir(QString::fromStdString(dossier)).entryList(QDir::Files))
        e[f.toStdString()] = LireFichier(dossier + "/" + f.toStdString());
    return e;
}

// Brings a folder back to a snapshot: files the snapshot lacks are deleted, and only those whose
// bytes differ are written again, which saves work when an input changed little. Subfolders are
// left alone.
void Restaurer(const std::string& dossier, const std::map<std::string, Octets>& modele) {
    const auto present = Empreinte(dossier);
    for (const auto& [nom, octets] : present)
        if (!modele.count(nom)) QFile::remove(QString::fromStdString(dossier + "/" + nom));
    for (const auto& [nom, octets] : modele) {
        const auto it = present.find(nom);
        if (it == present.end() || it->second != octets) EcrireFichier(dossier + "/" + nom, octets.data(), octets.size());
    }
}

// Throws rather than returning a status, so a broken rule leaves the reader at once, even from
// inside a callback, and goes up to whoever called Lire. Lines after a check run only when it
// held.
void Verifier(bool condition, const char* quoi) {
    if (!condition) throw EntreeMalTraitee(quoi);
}

// ---- the single file

std::string CheminUnique() { return Dossier("unique") + "/Ecole.TVL"; }

// Makes two files with the program's own writer, one from freshly defined tables and one with two
// functions added, so that mutations start from both a bare and a filled base.
std::vector<Octets> GrainesFichierUnique() {
    std::vector<Octets> graines;
    for (int remplir = 0; remplir < 2; ++remplir) {
        ReseauInactif = true;
        // The tables are released and defined anew on each pass, so the second file holds just
        // what this pass adds and nothing left by an earlier reader.
        LibererTables();
        InitialiserEnteteBase();
        DefinirTables();
        if (remplir) {
            CreerFonction("Documentaliste", true);
            CreerFonction("Infirmi\xE8re", true);
        }
        const std::string chemin = Dossier("graines") + "/Unique.TVL";
        EnregistrerFichierBase(chemin, false);
        graines.push_back(LireFichier(chemin));
        LibererTables();
        InitialiserEnteteBase();
    }
    return graines;
}

void LireFichierUnique(const uint8_t* d, size_t n) {
    const std::string chemin = CheminUnique();
    EcrireFichier(chemin, d, n);
    // The snapshot is taken once the input is on disk, so a refused read is held to the input's
    // own bytes, and any extra file it leaves in the folder counts as a change.
    const auto avant = Empreinte(Dossier("unique"));
    ReseauInactif = true;
    InitialiserEnteteBase();
    const bool lu = LireFichierBase(chemin);
    if (!lu) Verifier(Empreinte(Dossier("unique")) == avant, "fichier unique refusÃ© mais dossier changÃ©");
    // The same teardown follows a file taken and a file refused, because a refusal may come after
    // part of the base was loaded. The next input then starts with no tables and a fresh header.
    SupprimerVerrouBase({});
    AbandonnerBase();
    LibererTables();
    InitialiserEnteteBase();
}

// ---- a teacher's file: a single file written and read in the teacher-file mode

std::vector<Octets> GrainesFichierProfesseur() {
    // The mode is a global that writer and reader both consult. It is raised just around the call,
    // so the seeds are written as teacher's files and the other seed makers are not affected.
    LectureFichierProfesseur = true;
    std::vector<Octets> g = GrainesFichierUnique();
    LectureFichierProfesseur = false;
    return g;
}

void LireFichierProfesseur(const uint8_t* d, size_t n) {
    LectureFichierProfesseur = true;
    // A failed check throws out of LireFichierUnique, so the mode has to be lowered on that path
    // too before the exception goes on; otherwise the readers run afterwards would stay in
    // teacher-file mode.
    try {
        LireFichierUnique(d, n);
    } catch (...) {
        LectureFichierProfesseur = false;
        throw;
    }
    LectureFichierProfesseur = false;
}

// ---- a base of per-table files: its main file's header, a table file, the companion files

std::string CheminTables() { return Dossier("tables") + "/b.TVL"; }
// The files of the closed base by name, such as "b.FCT". Filled once by CreerBaseTables and then
// only read; empty means that the base has not been made yet. Restaurer uses it to undo what a
// reader did.
std::map<std::string, Octets> gBaseTables;

// Makes the base once, through the same save path as the program, and keeps its bytes as a model.
// Later calls return at once, so every reader that needs this base can call it first.
void CreerBaseTables() {
    if (!gBaseTables.empty()) return;
    ReseauInactif = false;
    // Stands in for the save dialog, which nobody could answer here: it hands back the path of the
    // test base at once.
    CoquilleDonnees.ChoisirFichierEnregistrement = [](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(CheminTables());
    };
    EnregistrerNouvelleBaseSous(false, true);
    CreerFonction("Documentaliste", true);
    CreerFonction("Infirmi\xE8re", true);
    EnregistrerBase(0);
    FermerBase();
    // Taken after FermerBase, so the model describes a closed base and not one still open.
    gBaseTables = Empreinte(Dossier("tables"));
}

// Seeds of both kinds are needed because LireEntete reads each input in two ways: as the start of
// a single file and as the main file of a base of table files.
std::vector<Octets> GrainesEntete() {
    CreerBaseTables();
    std::vector<Octets> g = GrainesFichierUnique();
    g.push_back(gBaseTables.at("b.TVL"));
    return g;
}

void LireEntete(const uint8_t* d, size_t n) {
    FluxBaseMemoire unique(Octets(d, d + n));
    LireEnteteBase(unique, true);
    // The first read has filled the global header; it is reset so that the second read does not
    // build on those values. The second read also gets a stream of its own, since the first one
    // has moved on.
    InitialiserEnteteBase();
    FluxBaseMemoire principal(Octets(d, d + n));
    // Only this read has a documented exception. One thrown by the single-file read above leaves
    // the function and counts as a finding.
    try {
        LireEnteteFichierPrincipal(principal);
    } catch (const EFinEntete&) {
        // a header cut short: its documented refusal
    }
    InitialiserEnteteBase();
}

std::vector<Octets> GrainesFichierTable() {
    // at() throws when the base was written without one of these files, so a missing seed shows at
    // once and is not replaced by an empty one.
    CreerBaseTables();
    return {gBaseTables.at("b.FCT"), gBaseTables.at("b.ADO")};
}

// The input takes the place of the functions' table file, and the base is opened.
void LireFichierTable(const uint8_t* d, size_t n) {
    // The base must already exist: GrainesFichierTable makes it, and Essayer asks for the seeds
    // before the first read. Here only one of its files is replaced.
    const std::string dossier = Dossier("tables");
    EcrireFichier(dossier + "/b.FCT", d, n);
    const auto avant = Empreinte(dossier);
    const bool ouverte = OuvrirBase(CheminTables(), false);
    if (ouverte) FermerBase();
    else Verifier(Empreinte(dossier) == avant, "fichier de table refusÃ© mais base changÃ©e");
    // Needed after a refusal, to take the input out again, and after a successful opening too,
    // which may have written to the base's files.
    Restaurer(dossier, gBaseTables);
}

std::vector<Octets> GrainesCompagnons() {
    // Record sizes give the lengths: two users of 15 bytes make 30, two pairs of 24 make 48. The
    // notices buffer gets one coded notice at its start and stays zero after it.
    Octets usr(30), cmp(48), cmf(2080);
    CoderUtilisateur({"SPR", "POSTE1", 0}, usr.data());
    CoderUtilisateur({"ENS", "POSTE2", 1}, usr.data() + 15);
    CoderPaire({"POSTE1", "POSTE2", 3}, cmp.data());
    CoderPaire({"POSTE2", "POSTE1", 0}, cmp.data() + 24);
    AvisModification a;
    a.Expediteur = "POSTE1";
    a.Destinataire = "POSTE2";
    a.IndexTable = 3;
    a.CleFichier = 40;
    CoderAvis(a, cmf.data());
    return {usr, cmp, cmf};
}

// The input as each of the three companion files, read as the update bracket reads them.
void LireCompagnons(const uint8_t* d, size_t n) {
    const std::string dossier = Dossier("compagnons");
    const char* tags[] = {".USR", ".CMP", ".CMF"};
    // i runs from 1 because these companions are entries 1 to 3 of the shared size and handle
    // arrays, while tags counts from 0, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        const std::string chemin = dossier + "/c" + tags[i - 1];
        EcrireFichier(chemin, d, n);
        FichierOuvrir(chemin, kModeReseau, TaillesFichiersFixes[i], FichiersFixes[i]);
        if (i == 1) ReseauLireUtilisateurs();
        else if (i == 2) ReseauLirePaires();
        else ReseauLireAvis();
        FichierFermer(FichiersFixes[i]);
        // The comparison comes after the file is closed, so that a write held back until closing
        // would show as well.
        Verifier(LireFichier(chemin) == Octets(d, d + n), "fichier compagnon modifiÃ© par sa lecture");
    }
}

// ---- binary streams

std::vector<Octets> GrainesFlux() {
    std::vector<Octets> g;
    // Writes each object into a stream of its own, so each seed holds a single object and a
    // mutation of one kind does not disturb the others.
    auto ecrire = [&](TObjet* o) {
        rtl::MemoryStream flux;
        TBinaryFormatter f(&flux);
        f.EcrireObjet(o, nullptr);
        g.push_back(flux.Bytes());
    };
    TArrayOfInteger entiers(32, true, false);
    // The value comes first and the index second: 0, 7, 14, 21 and 28 go to indexes 0, 3, 6, 9 and
    // 12. The gaps make the seed hold unset elements as well as set ones.
    for (int i = 0; i < 5; ++i) entiers.SetElement(i * 7, i * 3);
    ecrire(&entiers);
    TArrayOfBooleen booleens(1, true, false);
    booleens.SetElement(true, 0);
    ecrire(&booleens);
    TArrayOfString textes;
    textes.SetElement("Coll\xE8ge", 0);
    textes.SetElement("Lyc\xE9" "e", 2);
    ecrire(&textes);
    TPagedArrayOfInteger pages(32, true, false);
    pages.SetElement(1, 0);
    pages.SetElement(2, 40);
    ecrire(&pages);
    TErreur racine("racine");
    // A child object makes the seed nested, so that reading it has to go down into an object
    // within an object.
    racine.AjouterFils(new TErreur("fils"));
    ecrire(&racine);
    return g;
}

void LireFlux(const uint8_t* d, size_t n) {
    rtl::MemoryStream flux(Octets(d, d + n));
    TBinaryFormatter f(&flux);
    // A mutation can leave bytes behind the first object, so reading goes on until none remain.
    // Each object is destroyed before the next is read, which keeps memory from adding up over one
    // input.
    try {
        while (flux.Remaining() > 0) std::unique_ptr<TObjet>(f.LireObjet(nullptr));
    } catch (const rtl::EReadError&) {
        // the documented refusal of a stream
    }
}

// ---- the resource module, Config.lng, JPEG pictures

std::vector<Octets> GrainesModule() {
    // One short text and one 300-byte entry, so that the image holds resources of clearly
    // different lengths.
    const std::string image = win::BuildModuleImage({{"TEXTE", "Bonjour"}, {"IMAGE", std::string(300, '\x7F')}});
    return {Octets(image.begin(), image.end())};
}

void LireModule(const uint8_t* d, size_t n) {
    win::ResourceList l;
    // The explicit length keeps zero bytes of the input in the string; a string built from the
    // pointer alone would end at the first of them.
    win::ParseModuleImage(std::string(reinterpret_cast<const char*>(d), n), l);
}

// The shipped configuration file itself is the seed, found through the source path set at build
// time.
std::vector<Octets> GrainesConfig() { return {LireFichier(std::string(TVL_SOURCE_DIR) + "/lang/Config.lng")}; }

void LireConfig(const uint8_t* d, size_t n) {
    const std::string contenu(reinterpret_cast<const char*>(d), n);
    // Language, country and folder are fixed, so the outcome depends on the input alone. Both
    // lookups parse the same content, and their answers are not checked: what counts is that they
    // come back.
    TImplChangementDeLangue::FichierModuleSelon(contenu, "fr", "FR", "/programme/");
    TImplChangementDeLangue::CheminMiseAJourSelon(contenu);
}

std::vector<Octets> GrainesJpeg() {
    QImage image(16, 12, QImage::Format_RGB32);
    // A gradient gives the encoder varied data to work on; the factors keep each channel within a
    // byte, as 15 * 16 = 240 and 11 * 20 = 220.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, qRgb(x * 16, y * 20, 128));
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG");
    return {Octets(b.begin(), b.end())};
}

void LireJpeg(const uint8_t* d, size_t n) {
    vcl::TJPEGImage image;
    image.LoadFromData(QByteArray(reinterpret_cast<const char*>(d), static_cast<qsizetype>(n)));
}

// ---- the profiles file

std::vector<Octets> GrainesProfils() {
    std::vector<Octets> g;
    // Reading zero bytes serves here as a reset of the users held in global state. It is done
    // before the first seed and after the last, so that neither earlier users nor the ones made
    // here leak into another run.
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    auto ajouter = [&] {
        const std::string o = EcrireBaseUtilisateursOctets();
        g.push_back(Octets(o.begin(), o.end()));
    };
    ajouter();
    CreerUtilisateur("MM");
    CreerGroupeUtilisateurs("Secr\xE9tariat");
    ajouter();
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    return g;
}

// A profiles file taken is one whose own writing is taken again.
void LireProfils(const uint8_t* d, size_t n) {
    if (LireBaseUtilisateursOctets(d, n, nullptr)) {
        const std::string ecrit = EcrireBaseUtilisateursOctets();
        // The second read replaces what the first one loaded. It must succeed whatever the input
        // was, so a value the reader lets in but the writer cannot express shows up here.
        Verifier(LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(ecrit.data()), ecrit.size(), nullptr),
                 "fichier des utilisateurs lu mais sa rÃ©Ã©criture refusÃ©e");
    }
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
}

// ---- the per-base user settings file

// A block read through the stream the screens' blocks use: a text, then numbers.
struct BlocEssai {
    // These initial values are also the block's defaults: the reset callback assigns a fresh
    // BlocEssai.
    std::string Texte = "Classe";
    int32_t Nombres[3] = {1, 2, 3};
};
// Shared by the three callbacks registered below, which read into it, write from it and reset it.
// GrainesReglagesUtilisateur also changes it directly to get a second seed.
BlocEssai gBloc;

void EnregistrerBlocEssai() {
    // Both the seed maker and the reader call this, and the reader may run many times, so the flag
    // keeps the block from being registered again on each call.
    static bool fait = false;
    if (fait) return;
    fait = true;
    addUserSettingsBlock(
        "Essai", 2,
        [](FluxBase& f, uint16_t) {
            // Layout: one length byte, the text, then three 32-bit numbers; the default block
            // takes 1 + 6 + 12 = 19 bytes. A block that ends too early returns false at the first
            // read that falls short.
            uint8_t longueur = 0;
            if (!f.Lire(&longueur, 1)) return false;
            std::string texte(longueur, '\0');
            if (longueur && !f.Lire(texte.data(), longueur)) return false;
            // The text is replaced before the numbers are read, so a block cut within its numbers
            // leaves gBloc half filled. The reset to defaults after each input clears that.
            gBloc.Texte = texte;
            for (int32_t& n : gBloc.Nombres)
                if (!f.Lire(&n, 4)) return false;
            return true;
        },
        [](FluxBase& f) {
            // One byte is enough for the length, since the reader can produce no more than 255
            // characters and the texts set here are shorter.
            const uint8_t longueur = static_cast<uint8_t>(gBloc.Texte.size());
            f.Ecrire(&longueur, 1);
            f.Ecrire(gBloc.Texte.data(), longueur);
            for (int32_t n : gBloc.Nombres) f.Ecrire(&n, 4);
        },
        [] { gBloc = {}; });
}

std::vector<Octets> GrainesReglagesUtilisateur() {
    EnregistrerBlocEssai();
    // The defaults are set first so that the first seed does not depend on earlier runs. The
    // second seed then differs from it in a longer text and a negative number.
    ParametresUtilisateurParDefautTous();
    const std::string o = EcrireParametresUtilisateurOctets();
    gBloc.Texte = "Terminale S 2";
    gBloc.Nombres[2] = -40;
    const std::string o2 = EcrireParametresUtilisateurOctets();
    ParametresUtilisateurParDefautTous();
    return {Octets(o.begin(), o.end()), Octets(o2.begin(), o2.end())};
}

void LireReglagesUtilisateur(const uint8_t* d, size_t n) {
    EnregistrerBlocEssai();
    LireParametresUtilisateurOctets(d, n);
    // The settings are global, so whatever the input managed to set is undone before the next one.
    ParametresUtilisateurParDefautTous();
}

// ---- the sidecars of an older base: ".cfg", ".imp", ".app"

void Mot(Octets& o, size_t a, uint16_t v) {
    o[a] = uint8_t(v);
    o[a + 1] = uint8_t(v >> 8);
}

// The 66-byte head of a sidecar: marker, version words, then counts.
Octets TeteAnnexe(uint16_t marque, std::initializer_list<uint16_t> mots) {
    // The words follow the marker from offset 2 in steps of two; what they do not cover stays
    // zero. The five words 9, 0, 1, 6, 2 fill bytes 2 to 11, and up to 32 words fit.
    Octets o(66, 0);
    Mot(o, 0, marque);
    size_t a = 2;
    for (uint16_t m : mots) {
        Mot(o, a, m);
        a += 2;
    }
    return o;
}

std::vector<Octets> GrainesConfiguration() {
    Octets recente = TeteAnnexe(0, {9, 0, 1, 6, 2});
    // Two blocks of 108 bytes, as many as the last word of the head says. Each has its own fill
    // byte, 0x30 and 0x31, so the blocks can be told apart.
    for (int i = 0; i < 2; ++i) recente.insert(recente.end(), 108, uint8_t(0x30 + i));
    recente.insert(recente.end(), {1, 0, 4, 0});
    for (int i = 0; i < 6; ++i) {
        // A fixed 31-byte text field: a length byte, then the characters, then spaces as padding.
        // For i = 2 it holds 3, "Co2" and 27 spaces.
        Octets s(31, ' ');
        s[0] = 3;
        s[1] = 'C';
        s[2] = 'o';
        s[3] = char('0' + i);
        recente.insert(recente.end(), s.begin(), s.end());
    }
    recente.insert(recente.end(), {0xF0, 0xF0, 0xF0, 0, 1, 1, 0, 1, 0});
    // The older form stops early: head, one block and four bytes, 66 + 108 + 4 = 178 bytes in all,
    // with none of the text fields that the recent form has.
    Octets ancienne = TeteAnnexe(0, {1, 0, 4, 1});
    ancienne.insert(ancienne.end(), 108, 0x41);
    ancienne.insert(ancienne.end(), {1, 0, 4, 0});
    return {recente, ancienne};
}

void LireConfiguration(const uint8_t* d, size_t n) {
    try {
        LireFluxConfiguration(Octets(d, d + n));
    } catch (const EFinAnnexe&) {
        // a file cut short: the settings keep their defaults
    }
    // Runs after a complete read and after one cut short, because both may already have changed
    // settings that the next input would otherwise inherit.
    InitialiserConfiguration();
}

std::vector<Octets> GrainesImpression() {
    // The head announces one block and two records: 66 bytes, then 108, then twice 60, then three
    // closing bytes, 297 in all.
    Octets o = TeteAnnexe(0, {9, 0, 1, 6, 1, 2});
    o.insert(o.end(), 108, 0);
    for (int i = 0; i < 2; ++i) {
        Octets r(60, 0);
        // Within each 60-byte record only two words are set, 50 at offset 36 and 10 at offset 38;
        // the rest stays zero.
        Mot(r, 36, 50);
        Mot(r, 38, 10);
        o.insert(o.end(), r.begin(), r.end());
    }
    o.insert(o.end(), {1, 2, 3});
    return {o};
}

void LireImpression(const uint8_t* d, size_t n) {
    try {
        // The version is passed from outside and is the one the seed carries in its head. Only the
        // exception for data that ends too soon is accepted; another one goes up as a finding.
        LireFluxImpression(Octets(d, d + n), {9, 0, 1, 6});
    } catch (const EFinAnnexe&) {
    }
}

std::vector<Octets> GrainesAppreciations() {
    // The two seeds differ in layout as well as version. The recent one has 64 bytes and two
    // records of 272 behind its head, 674 bytes in all; the old one has two of 60 and one of 268,
    // 454 in all.
    Octets o = TeteAnnexe(kMarqueAppreciations, {9, 0, 1, 6, 1, 2});
    o.insert(o.end(), 64, 0x11);
    o.insert(o.end(), 2 * 272, 0x22);
    Octets ancienne = TeteAnnexe(kMarqueAppreciations, {5, 0, 0, 0, 2, 1});
    ancienne.insert(ancienne.end(), 2 * 60 + 268, 0x41);
    return {o, ancienne};
}

void LireAppreciations(const uint8_t* d, size_t n) {
    // The bank is emptied before the read and not after it, so each input starts from an empty
    // bank whatever ran earlier. No exception is accepted here as a refusal.
    ReinitialiserBanqueAppreciations();
    LireFluxAppreciations(Octets(d, d + n), false, true, 0);
}

// ---- a teacher's zipped file: unpacked beside it, nothing written outside its folder

std::vector<Octets> GrainesArchive() {
    const std::string dossier = Dossier("graines-zip");
    std::vector<Octets> g;
    const Octets contenu(700, 0x5A);
    EcrireFichier(dossier + "/Prof.TVL", contenu.data(), contenu.size());
    EcrireFichier(dossier + "/Note.txt", contenu.data(), 30);
    // The first archive holds one file at its top; the second adds an entry under "Images/", so
    // that extraction has to deal with a subfolder as well.
    zip::EcrireArchive(dossier + "/a.zip", {{dossier + "/Prof.TVL", "Prof.TVL"}});
    g.push_back(LireFichier(dossier + "/a.zip"));
    zip::EcrireArchive(dossier + "/b.zip", {{dossier + "/Prof.TVL", "Prof.TVL"}, {dossier + "/Note.txt", "Images/Note.txt"}});
    g.push_back(LireFichier(dossier + "/b.zip"));
    return g;
}

// Every file under a folder, with its path below it.
std::vector<std::string> Arborescence(const std::string& racine) {
    // Lists folders as well as files, by name only: a file rewritten in place does not show. The
    // error_code forms keep the walk from throwing, and it simply ends at an error.
    std::vector<std::string> l;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(racine, ec); !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec))
        l.push_back(std::filesystem::relative(it->path(), racine, ec).string());
    // The order of a directory walk is not specified, so the list is sorted; two lists can then be
    // compared with ==.
    std::sort(l.begin(), l.end());
    return l;
}

void LireArchive(const uint8_t* d, size_t n) {
    const std::string racine = Dossier("zip");
    const std::string sortie = racine + "/sortie";
    // Emptied first in case an earlier input ended in a failed check and never reached the cleanup
    // at the end.
    std::filesystem::remove_all(sortie);
    QDir().mkpath(QString::fromStdString(sortie));
    const std::string archive = racine + "/p.zip";
    EcrireFichier(archive, d, n);
    // Lists the whole temporary root and not just this reader's folder, so that an entry whose
    // name climbs with ".." is noticed further up as well. The input and the empty output folder
    // already exist, so neither counts as a difference.
    const auto avant = Arborescence(gDossier->path().toStdString());
    std::string nom = archive;
    const bool ok = DecompacterFichierProfesseur(nom, sortie);
    auto apres = Arborescence(gDossier->path().toStdString());
    const std::string prefixe = std::filesystem::relative(sortie, gDossier->path().toStdString()).string() + "/";
    // The prefix ends in "/", so only what lies inside the output folder is dropped. The folder
    // itself stays in both lists, and a neighbour whose name merely begins the same way would
    // still be reported.
    std::erase_if(apres, [&](const std::string& p) { return p.rfind(prefixe, 0) == 0; });
    Verifier(apres == avant, "archive : un fichier Ã©crit hors du dossier de destination");
    // A refusal has to be complete: files extracted before the bad entry was met must be gone
    // again.
    if (!ok) Verifier(Arborescence(sortie).empty(), "archive refusÃ©e mais des fichiers extraits");
    std::filesystem::remove_all(sortie);
}

// ---- the print settings' property block

std::vector<Octets> GrainesProprietesImpression() {
    TProprietesImpression r;
    TProprietes* t = r.ObtenirProprietes("impListeEleve");
    TValeur v;
    // One property of each value kind, a boolean, an integer and a text, so that the block holds
    // all three encodings. The same v is rebuilt for each.
    ConstruireValeurBooleen(true, v);
    t->Ajouter("Portrait", v);
    ConstruireValeurEntier(12, v);
    t->Ajouter("TaillePolice", v);
    ConstruireValeurChaine("Arial", v);
    t->Ajouter("NomPolice", v);
    rtl::MemoryStream flux;
    r.Sauver(flux);
    return {flux.Bytes()};
}

// A refused block leaves the registry as it was: what was there is written again the same.
void LireProprietesImpression(const uint8_t* d, size_t n) {
    TProprietesImpression r;
    rtl::MemoryStream avant;
    // A fresh registry is saved before the load, and its bytes are the reference for a refusal. As
    // the registry is local, nothing passes on to the next input.
    r.Sauver(avant);
    rtl::MemoryStream flux(Octets(d, d + n));
    std::string erreur;
    if (!r.Charger(flux, &erreur)) {
        rtl::MemoryStream apres;
        r.Sauver(apres);
        Verifier(apres.Bytes() == avant.Bytes(), "bloc de propriÃ©tÃ©s refusÃ© mais registre changÃ©");
    } else {
        // A block that was accepted must at least be writable; the bytes written are not compared
        // with the input.
        rtl::MemoryStream ecrit;
        r.Sauver(ecrit);
    }
}

// ---- the dBase files of the former absence module

const std::vector<essai::dbfChamp> kChampsAbsences = {
    {"NOMEL", 'C', 25},   {"PRENOMEL", 'C', 25}, {"DATENAIS", 'D', 8}, {"NATIO", 'C', 13}, {"PLACEDEB", 'N', 6},
    {"PLACEFIN", 'N', 6}, {"LIBMOTIF", 'C', 28}, {"DJBUL", 'N', 5},    {"SANTE", 'N', 1},  {"RECEV", 'N', 1},
    {"HE", 'N', 1},       {"REGLEE", 'N', 1},    {"SEL", 'N', 1},      {"SMSSEL", 'N', 1}, {"ECH", 'D', 8}};
// Each entry gives name, dBase type letter and width. GrainesDBase supplies the values by
// position, so adding or moving a field here means changing its rows too.
const std::vector<essai::dbfChamp> kChampsRetards = {{"NOMEL", 'C', 25}, {"PRENOMEL", 'C', 25}, {"DATENAIS", 'D', 8},
                                                     {"NATIO", 'C', 13}, {"PLACE", 'N', 6},     {"LIBMOTIF", 'C', 28},
                                                     {"DUREE", 'N', 4},  {"REGLE", 'N', 1},     {"SEL", 'L', 1}};

std::vector<Octets> GrainesDBase() {
    // The second row carries '*', the dBase mark of a deleted record, and mostly empty values,
    // with a negative fraction as its first place. The second file has the columns of the lateness
    // records.
    return {essai::dbfOctets(kChampsAbsences, {{"DURAND", "Paul", "20120304", "", "40", "41", "MALADIE", "100", "1", "0", "0",
                                                "1", "1", "1", "20261001"},
                                               {"MARTIN", "Lea", "", "1234567890A", "-2.5", "0", "", "", "", "", "", "", "", "", ""}},
                             {' ', '*'}),
            essai::dbfOctets(kChampsRetards, {{"DURAND", "Paul", "20120304", "", "44", "BUS", "10", "1", "T"}})};
}

std::vector<Octets> GrainesSax() {
    auto octets = [](const std::string& s) { return Octets(s.begin(), s.end()); };
    // Each seed takes another way through decoding: UTF-8 with a namespace and CDATA, ISO-8859-15,
    // windows-1252, and UTF-16 with its byte order mark. The last is built with its length of 18
    // bytes, as it contains zeros.
    return {octets("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BEE_ELEVES xmlns:b=\"urn:b\">\n"
                   "<b:ELEVE ELEVE_ID=\"12\"><NOM>\xC3\xA9l\xC3\xA8ve</NOM><!-- c --><![CDATA[x<y]]></b:ELEVE>\n</BEE_ELEVES>\n"),
            octets("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><A a=\"\xA4\">\xBC<?pi d?></A>"),
            octets("<?xml version=\"1.0\" encoding=\"windows-1252\"?><A>\x80&amp;&#233;</A>"),
            octets(std::string("\xFF\xFE<\0A\0>\0\xE9\0<\0/\0A\0>\0", 18)),
            LireFichier(std::string(TVL_SOURCE_DIR) + "/tests/data/personnels/Personnels.xml")};
}

// The base the extracts' readers keep open (below, with the pupils extract).
extern std::map<std::string, Octets> gBaseOuverteExtrait;
void OuvrirBaseExtrait();

// The staff extract's import base reading the file it is handed, as its file dialog hands it.
class TBaseStsWebFuzz : public TBaseDbXMLStsWeb {
public:
    explicit TBaseStsWebFuzz(std::string chemin) : chemin_(std::move(chemin)) {
        InitialiserArticlesStsWeb();
        AvecTraces = true;
        CreerFichiersEtTables();
    }
    // No folder is remembered and none is stored, so one input cannot influence the next through a
    // saved setting.
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}
    // Answers in place of the user: the first file of the list gets the path and is marked as
    // chosen. The list must not be empty, which the constructor sees to by creating the files
    // beforehand.
    bool ChoisirFichierExtrait(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override {
        fichiers.front()->Chemin = chemin_;
        fichiers.front()->Selectionne = true;
        return true;
    }

private:
    std::string chemin_;
};

// A refusal names its reason and place; what is handed out keeps within the limits.
void LireSax(const uint8_t* d, size_t n) {
    const std::string chemin = Dossier("sax") + "/f.xml";
    EcrireFichier(chemin, d, n);
    struct Bornes : SaxContentHandler {
        int profondeur = 0;
        void StartElement(const std::string&, const std::string&, const std::string&, const SaxAttributes& a) override {
            // Counted before the test, so the root is level 1 and level 32 is still accepted; the
            // count goes down again at each end tag.
            Verifier(++profondeur <= 32, "SAX : plus de 32 niveaux");
            for (int i = 0; i < a.Count(); ++i) Verifier(a.Value(i).size() <= 65536, "SAX : attribut trop long");
        }
        void EndElement(const std::string&, const std::string&, const std::string&) override { --profondeur; }
        void Characters(const std::string& t) override { Verifier(t.size() <= 65536, "SAX : texte trop long"); }
    } bornes;
    SaxReader lecteur;
    lecteur.SetContentHandler(&bornes);
    // A parse that succeeds needs no further check here, because the handler has tested the limits
    // while it ran. A refusal must carry both an error code and a line counted from 1.
    if (!lecteur.Parse(chemin))
        Verifier(lecteur.LastError().Code != SaxErrorCode::None && lecteur.LastError().Line >= 1, "SAX : refus sans raison ni place");
    // the same bytes as the staff extract, read into its staging tables beside the open base, no
    // transfer: a refusal says why, and neither the base nor the file is touched
    OuvrirBaseExtrait();
    {
        // The block ends before the checks on the disk, so the import base is destroyed and has
        // let go of its files by the time these are compared.
        TBaseStsWebFuzz base(chemin);
        Verifier(base.ChoisirFichiers(base.Fichiers, ""), "extrait du personnel : choix refus\xE9");
        bool abandon = false;
        // The caller frees the status it is handed. Null is accepted as nothing to report; a
        // status without a message is not.
        std::unique_ptr<TErreurStatut> statut(base.LireFichiers(abandon));
        Verifier(!statut || !statut->GetMessage().empty(), "extrait du personnel refus\xE9 sans message");
    }
    Verifier(Empreinte(Dossier("tables")) == gBaseOuverteExtrait, "extrait du personnel lu mais base ouverte chang\xE9" "e");
    Verifier(LireFichier(chemin) == Octets(d, d + n), "extrait du personnel modifi\xE9 par sa lecture");
}

// Every field of every record read by every reader, its own type or not: a number read is finite,
// a value that is not one is refused in the reader's documented way.
void LireDBase(const uint8_t* d, size_t n) {
    FichierDBase f;
    if (!f.OuvrirOctets("ESSAI.DBF", Octets(d, d + n))) {
        Verifier(!f.Erreur().empty(), "fichier dBase refus\xE9 sans raison");
        return;
    }
    f.Parcourir([](const FichierDBase& e) {
        for (const ChampDBase& c : e.Champs()) {
            // The readers are wrapped one by one, so that a refusal by one does not keep the
            // others from being tried on the same field. A name is thus read as a number and a
            // date too.
            const std::function<void()> lectures[] = {
                [&] { Verifier(std::isfinite(e.LireNombre(c.Nom)), "nombre dBase non fini"); },
                [&] { e.LireEntier(c.Nom, -1, 1000); },
                [&] { e.LireDate(c.Nom); },
                [&] { e.LireDateHeure(c.Nom); },
                [&] { e.LireLogique(c.Nom); },
                [&] { e.LireChaine(c.Nom); },
            };
            for (const auto& lire : lectures) {
                try {
                    lire();
                } catch (const ErreurDBase&) {
                    // the documented refusal of a value
                }
            }
        }
        // False lets the walk go on, so that all records are visited and not just the first.
        return false;
    });
}

// The module's folder beside a base in memory whose settings the constants file repeats, with one
// pupil the records name: the input takes the place of the absences file, then of the lateness file.
std::string gDossierModule;

void PreparerBaseImport() {
    ReseauInactif = true;
    LibererTables();
    InitialiserEnteteBase();
    DefinirTables();
    // Paul DURAND, born on 4 March 2012, is the pupil that the first row of each file in
    // GrainesDBase names, with the date written 20120304. If the two drift apart, the imports no
    // longer find a pupil to attach records to.
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DURAND");
    e.Prenom.Affecter("Paul");
    e.DateNaissance = EncoderDate(2012, 3, 4);
    UniteEleves().Creer(&e, CM_CREER_ELEVE);
}

// gDossierModule must have been set, which GrainesImportAbsences does; with an empty folder name
// the path would start at the root of the disk.
void EcrireModule(const std::string& nom, const Octets& o) { EcrireFichier(gDossierModule + "/" + nom, o.data(), o.size()); }

std::vector<Octets> GrainesImportAbsences() {
    gDossierModule = Dossier("module-absences");
    PreparerBaseImport();
    // The constants are taken from the base just prepared and not written as literals, so the file
    // agrees with its grid and calendar even when the defaults change.
    const GrilleLibelles g = GrilleCourante();
    const CalendrierBase c = LireCalendrier();
    std::vector<essai::dbfChamp> champs = {{"HEUREPJ", 'N', 4}, {"PLACEPH", 'N', 4}, {"PREMDATE", 'D', 8}, {"PREMHEURE", 'C', 5},
                                           {"PLMIJOUR", 'N', 4}};
    std::string premiere;
    RecupererLibelleHeureDebut(0, premiere);
    std::string date;
    // Without a first day the field stays empty. Otherwise the date takes the dBase form of eight
    // digits, so 4 March 2012 becomes 20120304.
    if (c.PremierJour != 0) {
        int32_t a = 0, m = 0, j = 0;
        DecoderDate(c.PremierJour, a, m, j);
        char t[16];
        std::snprintf(t, sizeof t, "%04d%02d%02d", a, m, j);
        date = t;
    }
    std::vector<std::string> valeurs = {std::to_string(g.HeuresParJour), std::to_string(g.PlacesParHeure), date, premiere.substr(0, 5),
                                        std::to_string(g.PremierePlaceApresMidi)};
    // Field definitions and values grow side by side and are matched by position. Each day takes
    // two entries of DemiJournees: day 3 takes entries 6 and 7.
    for (int j = 0; j < 7; ++j) {
        champs.push_back({"DEMIJ" + std::to_string(j) + "M", 'N', 1});
        champs.push_back({"DEMIJ" + std::to_string(j) + "AM", 'N', 1});
        valeurs.push_back(std::to_string(c.DemiJournees[size_t(2 * j)]));
        valeurs.push_back(std::to_string(c.DemiJournees[size_t(2 * j + 1)]));
    }
    for (int j = 0; j < 7; ++j) {
        champs.push_back({"JOUROUV" + std::to_string(j), 'N', 1});
        valeurs.push_back(std::to_string(g.JoursOuvres[size_t(j)]));
    }
    EcrireModule("TVL_CONSTANTE.DBF", essai::dbfOctets(champs, {valeurs}));
    EcrireModule("TVL_MOTIFABS.DBF", essai::dbfOctets({{"LIBELLE", 'C', 28}, {"CODE", 'C', 2}, {"COULEUR", 'C', 10}, {"SANTE", 'N', 1},
                                                       {"RECEVABLE", 'N', 1}, {"HE", 'N', 1}},
                                                      {{"MALADIE", "MA", "255", "1", "1", "0"}}));
    // The base was needed only for writing the constants; the reader prepares its own. The seeds
    // returned are the absences and lateness files, since the input takes the place of those and
    // not of the two written here.
    LibererTables();
    InitialiserEnteteBase();
    return GrainesDBase();
}

// The outside absence program's movements file into a fresh base with one pupil: a refused file
// changes nothing; a file taken leaves only absences and lateness within the grid.
std::string gDossierMouvements;

std::vector<Octets> GrainesMouvementsAbsences() {
    gDossierMouvements = Dossier("mouvements-absences");
    // Three movements, one for each of the types A, R and S. The last has neither hour nor pupil
    // and already has TRAITE at 1, so the seed also holds incomplete and handled rows.
    return {essai::dbfOctets({{"ID_MVT", 'N', 8}, {"DATE_MVT", 'D', 8}, {"HEURE_MVT", 'C', 12}, {"ID_PROF", 'N', 8}, {"ID_ELEVE", 'N', 8},
                              {"ID_SDEB", 'N', 8}, {"ID_SFIN", 'N', 8}, {"TYPE", 'C', 1}, {"HEURE_RET", 'C', 12}, {"TRAITE", 'N', 1}},
                             {{"1", "20260914", "08h00", "0", "1", "1", "2", "A", "", "0"},
                              {"2", "20260915", "09h00", "0", "1", "2", "2", "R", "09h10", "0"},
                              {"3", "20260916", "", "0", "0", "1", "1", "S", "", "1"}})};
}

void LireMouvementsAbsences(const uint8_t* d, size_t n) {
    if (gDossierMouvements.empty()) GrainesMouvementsAbsences();
    PreparerBaseImport();
    EcrireFichier(gDossierMouvements + "/COBA_MVT.DBF", d, n);
    // Counted after the base is prepared and before the import, so a refusal is measured against
    // the base it found. Only the numbers of records are compared, not their contents.
    const uint32_t absences = UniteAbsences().Compter(), retards = UniteRetards().Compter();
    const BilanMouvementsAbsences b = ImporterMouvementsAbsences(gDossierMouvements);
    if (!b.Reussi) {
        Verifier(UniteAbsences().Compter() == absences && UniteRetards().Compter() == retards, "mouvements refus\xE9s mais base chang\xE9" "e");
        return;
    }
    UniteAbsences().Parcourir(1, [] {
        // kPlaceOuverte is exempt from the order test, as it stands for no end place. Otherwise an
        // absence may end on the place where it starts, but not before it.
        Verifier(AbsenceCourante().PlaceFin == kPlaceOuverte || AbsenceCourante().PlaceFin >= AbsenceCourante().PlaceDebut,
                 "absence import\xE9" "e finissant avant de commencer");
        return false;
    });
}

// A refused import leaves the base as it was; one taken holds no value out of its field's range.
void LireImportAbsences(const uint8_t* d, size_t n) {
    // Lets the reader run without its seed maker having been called first: the folder, the
    // constants and the reasons file are made here if need be.
    if (gDossierModule.empty()) GrainesImportAbsences();
    PreparerBaseImport();
    const Octets entree(d, d + n);
    for (const char* fichier : {"TVL_ABSENCE.DBF", "TVL_RETARD.DBF"}) {
        // Both files are removed, so that each pass sees only the one it writes: first absences
        // alone, then lateness alone.
        QFile::remove(QString::fromStdString(gDossierModule + "/TVL_ABSENCE.DBF"));
        QFile::remove(QString::fromStdString(gDossierModule + "/TVL_RETARD.DBF"));
        EcrireModule(fichier, entree);
        // Counted anew in each pass because the base is not rebuilt between them: what the
        // absences pass imported is still there when the lateness pass starts.
        const uint32_t absences = UniteAbsences().Compter(), retards = UniteRetards().Compter(),
                       motifs = UniteMotifsAbsence().Compter(), dispenses = UniteDispenses().Compter();
        if (!ImportAbsenceExecuter(gDossierModule)) {
            Verifier(UniteAbsences().Compter() == absences && UniteRetards().Compter() == retards &&
                         UniteMotifsAbsence().Compter() == motifs && UniteDispenses().Compter() == dispenses,
                     "import refus\xE9 mais base chang\xE9" "e");
            // Goes on to the other file: a refusal as absences says nothing about the same bytes
            // read as lateness.
            continue;
        }
        UniteAbsences().Parcourir(1, [] {
            Verifier(AbsenceCourante().DJBulletin >= -1, "absence import\xE9" "e hors de ses bornes");
            Verifier(AbsenceCourante().PlaceFin == kPlaceOuverte || AbsenceCourante().PlaceFin >= AbsenceCourante().PlaceDebut,
                     "absence import\xE9" "e finissant avant de commencer");
            return false;
        });
        UniteRetards().Parcourir(1, [] {
            Verifier(RetardCourant().Duree >= 0, "retard import\xE9 hors de ses bornes");
            return false;
        });
    }
    LibererTables();
    InitialiserEnteteBase();
}

// ---- photos: PNG, BMP, GIF

std::vector<Octets> GrainesImages() {
    QImage image(12, 9, QImage::Format_RGB32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) image.setPixel(x, y, qRgb(x * 20, y * 25, 90));
    std::vector<Octets> g;
    for (const char* format : {"PNG", "BMP", "GIF"}) {
        QByteArray b;
        QBuffer tampon(&b);
        tampon.open(QIODevice::WriteOnly);
        // A format that the installed Qt can read but not write, as is usual for GIF, makes save
        // fail. It then gives no seed, where pushing the buffer regardless would add an empty or
        // partial one.
        if (image.save(&tampon, format)) g.push_back(Octets(b.begin(), b.end()));
    }
    return g;
}

void LireImages(const uint8_t* d, size_t n) {
    QString erreur;
    const QImage image = DecoderImage(QByteArray(reinterpret_cast<const char*>(d), static_cast<qsizetype>(n)), &erreur);
    // Just one of the two must hold: an image and no message, or no image and a message. A null
    // image with an empty text fails, and so does a decoded image with an error beside it.
    Verifier(image.isNull() != erreur.isEmpty(), "image : ni dÃ©codÃ©e ni refusÃ©e avec sa raison");
}


// ---- rich text: the RTF of letter files

// ---- the text import: the first byte chooses a layout (separator, header, preview, column count),
// the rest is the file.

std::vector<Octets> GrainesImportTexte() {
    // Puts the layout byte in front of the text, the form in which LireImportTexte takes its input
    // apart.
    auto graine = [](uint8_t disposition, const std::string& texte) {
        Octets o{disposition};
        o.insert(o.end(), texte.begin(), texte.end());
        return o;
    };
    return {
        graine(0x00, "Nom;Pr\xC3\xA9nom;Classe\r\n\"Le Goff; Anne\";Ana\xC3\xAF" "s;3B\r\nDurand;\"Jo\"\"\";4A\r\n"),
        graine(0x15, "\xEF\xBB\xBFNom,Adresse\r\n\"Martin\",\"12 rue\nb\xC3\xA2timent 2\"\r\n"),
        graine(0x22, std::string("\xFF\xFEN\0o\0m\0\t\0x\0\r\0y\0\t\0z\0", 20)),
        graine(0x37, "a b c\rd e f\re"),
        graine(0x08, "\xC9l\xE8ve;No\xEBl\n\n;;;\n"),
    };
}

// One entry for each line begun, holding its fields so far. The start-of-line callback opens an
// entry and ChampFuzzTexte appends to the last one; LireImportTexte clears the list before each
// run.
std::vector<std::vector<std::string>> gLignesFuzzTexte;

void ChampFuzzTexte(TVyxFichierImportExport&, int32_t colonne, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool&) {
    Verifier(!gLignesFuzzTexte.empty(), "champ hors d'une ligne");
    // Columns count from 1 and must arrive without gaps: with two fields stored, the next one has
    // to be column 3.
    Verifier(colonne == int32_t(gLignesFuzzTexte.back().size()) + 1, "colonnes hors d'ordre");
    Verifier(texte.size() <= size_t(kLongueurMaxLigneImport), "champ plus long qu'une ligne permise");
    gLignesFuzzTexte.back().push_back(texte);
}

void LireImportTexte(const uint8_t* d, size_t n) {
    // The first byte is the layout, so an empty input has nothing to choose with and d[0] must not
    // be read.
    if (n == 0) return;
    // Beside the usual separators the list holds awkward ones: empty, two characters long, the
    // quote and the line end. There are eight, so the three low bits of the layout always name one
    // of them.
    static const char* const separateurs[] = {";", ",", "\t", " ", "", "ab", "\"", "\n"};
    const uint8_t disposition = d[0];
    const std::string dossier = Dossier("import-texte");
    const std::string chemin = dossier + "/eleves.csv";
    EcrireFichier(chemin, d + 1, n - 1);
    const auto avant = Empreinte(dossier);
    gLignesFuzzTexte.clear();
    int debuts = 0, fins = 0, finsDeLigne = 0;
    TVyxFichierImport imp;
    imp.SetNomFichier(chemin);
    imp.SetSeparateur(separateurs[disposition & 7]);
    imp.SetAvecEntete(disposition & 8);
    imp.Visualisation = disposition & 16;
    // The top three bits give 0 to 7, doubled to 0 to 14 columns. None at all is a valid case too.
    for (int i = 0; i < (disposition >> 5) * 2; ++i) imp.AjouterColonne(std::to_string(i + 1), 256, 7, 0, ChampFuzzTexte);
    imp.SurDebutImport = [&](TVyxFichierImport&) { ++debuts; };
    imp.SurFinImport = [&](TVyxFichierImport&) { ++fins; };
    imp.SurDebutDeLigne = [&](TVyxFichierImport& c) {
        Verifier(c.NombreChampsLigne <= kNombreMaxChampsImport, "trop de champs pour une ligne");
        Verifier(c.PositionSource() <= c.TailleSource(), "position hors de la source");
        gLignesFuzzTexte.emplace_back();
    };
    imp.SurFinDeLigne = [&](TVyxFichierImport&) { ++finsDeLigne; };
    // A line with the wrong number of columns stops the import, so this path ends before the end
    // of the file.
    imp.SurErreurNombreDeColonnes = [](TVyxFichierImport&, bool& continuer) { continuer = false; };
    // Bit 0 also belongs to the separator's index, so the odd separators, such as the comma, run
    // with a limit of 30 lines and the even ones without.
    imp.Importer(disposition & 1 ? 30 : 0);
    Verifier(Empreinte(dossier) == avant, "fichier import\xE9 modifi\xE9");
    // These outcomes mean that reading never began, so no callback may have fired. Any other
    // outcome, an import stopped midway included, must have announced its start and its end once
    // each.
    if (imp.Erreur == ieContenuRefuse || imp.Erreur == ieSourceAbsente || imp.Erreur == ieOuvertureImpossible) {
        Verifier(debuts == 0 && fins == 0 && gLignesFuzzTexte.empty(), "source refus\xE9" "e mais lue");
        Verifier(imp.Erreur != ieContenuRefuse || !imp.TexteRefus().empty(), "refus sans message");
        return;
    }
    Verifier(debuts == 1 && fins == 1, "d\xE9" "but et fin de lecture d\xE9pareill\xE9s");
    // A line may begin without ending, as when the import stops on it, but never end without
    // having begun.
    Verifier(finsDeLigne <= int(gLignesFuzzTexte.size()), "fins de ligne sans ligne");
    if (disposition & 1) Verifier(gLignesFuzzTexte.size() <= 31, "limite de lignes d\xE9pass\xE9" "e");
}

std::vector<Octets> GrainesTexteRiche() {
    std::vector<Octets> g;
    for (const char* nom : {"traitement-texte.rtf", "tableau-fusions.rtf", "pages-de-code.rtf"})
        g.push_back(LireFichier(std::string(TVL_SOURCE_DIR) + "/tests/data/rtf/" + nom));
    // One written by our writer: formats, a merged table, both kinds of picture.
    QTextDocument d;
    QTextCursor c(&d);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    gras.setForeground(QColor(200, 0, 0));
    c.insertText("Objet : ", gras);
    c.insertText(QString::fromLatin1("convocation \xE9t\xE9"), QTextCharFormat());
    QTextTable* t = c.insertTable(2, 3);
    t->cellAt(0, 0).firstCursorPosition().insertText("a");
    // From row 0, column 1, over two rows and two columns: the right part of the 2 by 3 table
    // becomes one cell.
    t->mergeCells(0, 1, 2, 2);
    // insertTable leaves the cursor in the first cell. Without this move behind the table, the
    // pictures would land inside it.
    c.setPosition(t->lastPosition() + 1);
    for (const char* format : {"PNG", "JPG"}) {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(qRgb(20, 90, 160));
        QByteArray b;
        QBuffer tampon(&b);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, format);
        rtf::InsererImage(c, b);
    }
    const QByteArray ecrit = rtf::EcrireRtf(d);
    g.push_back(Octets(ecrit.begin(), ecrit.end()));
    return g;
}

void LireTexteRiche(const uint8_t* d, size_t n) {
    const QByteArrayView octets(reinterpret_cast<const char*>(d), static_cast<qsizetype>(n));
    QTextDocument document;
    // A known text stands in the document before the read, so a refusal that had already cleared
    // or filled it would show.
    document.setPlainText("avant");
    const rtf::ResultatRtf r = rtf::LireRtf(octets, document);
    if (!r) {
        Verifier(document.toPlainText() == "avant", "RTF refus\xE9 mais document chang\xE9");
        Verifier(*rtf::CleRefus(r.Refus) != 0, "RTF refus\xE9 sans texte");
        return;
    }
    // What was read writes a text that reads back the same, and pastes as it reads.
    const QByteArray ecrit = rtf::EcrireRtf(document);
    QTextDocument relu;
    Verifier(bool(rtf::LireRtf(ecrit, relu)), "RTF \xE9" "crit illisible");
    // Compares two writings, not the writing with the input, since one content can be expressed by
    // RTF in many ways. Writing, reading and writing again must settle at once on the same bytes.
    Verifier(rtf::EcrireRtf(relu) == ecrit, "RTF relu autrement qu'\xE9" "crit");
    QTextCursor curseur(&relu);
    // The middle of the text, so that the paste lands within existing content, which may be a
    // table, rather than at an end.
    curseur.setPosition(relu.characterCount() / 2);
    Verifier(bool(rtf::InsererRtf(octets, curseur)), "RTF lu mais pas coll\xE9");
    rtf::EcrireSelectionRtf(curseur);
}

// ---- the pupils extract: one file of any of its seven kinds, and the scan of a file's header

std::vector<Octets> GrainesExtraitEleves() {
    // One real file for each kind the import knows. LireEnteteExtrait uses the same seeds, so its
    // header scan meets each known root.
    std::vector<Octets> g;
    for (const char* nom : {"Geographie.xml", "Etablissements.xml", "Commun.xml", "Nomenclatures.xml", "Structures.xml",
                            "Eleves.xml", "Responsables.xml"})
        g.push_back(LireFichier(std::string(TVL_SOURCE_DIR) + "/tests/data/eleves/" + nom));
    return g;
}

// The base the program has open while the extract is read: opened at the first input, kept open.
std::map<std::string, Octets> gBaseOuverteExtrait;

void OuvrirBaseExtrait() {
    CreerBaseTables();
    // Both conditions are needed: other readers close the base or load another, and GrainesJournal
    // empties the snapshot to force a new opening.
    if (!gBaseOuverteExtrait.empty() && BaseChargee()) return;
    ReseauInactif = false;
    // The folder returns to the model before opening, because earlier readers may have left
    // changed table files in it.
    Restaurer(Dossier("tables"), gBaseTables);
    Verifier(OuvrirBase(CheminTables(), false), "extrait : la base des essais ne s'ouvre pas");
    // Taken after the opening, so that whatever the open base itself writes belongs to the
    // reference and is not blamed on the extract.
    gBaseOuverteExtrait = Empreinte(Dossier("tables"));
}

// Read as the kind its root names (the pupils file when it names none) into a fresh import base,
// without transfer; an extracted archive's folder is registered as the import's dialog does.
void LireExtraitEleves(const uint8_t* d, size_t n) {
    OuvrirBaseExtrait();
    const std::string chemin = Dossier("extrait") + "/f.xml";
    EcrireFichier(chemin, d, n);
    const std::string temporaire = Dossier("extrait-archive") + "/Eleves";
    // The subfolder makes sure that removing the temporary folder has to be recursive.
    QDir().mkpath(QString::fromStdString(temporaire + "/sous"));
    {
        InitialiserBaseDbXMLSconet();
        TBaseDbXMLSconet base;
        base.AvecTraces = true;
        base.CreerFichiersEtTables();
        std::vector<TFichierXML*> fichiers;
        for (auto& f : base.Fichiers) {
            // All kinds are first switched off, so that only the one chosen from the root is read.
            f->Selectionne = false;
            fichiers.push_back(f.get());
        }
        std::string erreur;
        TInfosFichierSconet infos;
        // The answer is not checked here, as LireEnteteExtrait does that; only the root found
        // matters. A root that matches no kind falls back to the pupils file, so damaged headers
        // still reach a full read.
        TBaseDbXMLSconet::TrouverInfos(chemin, fichiers, nullptr, erreur, infos);
        TFichierXML* f = base.FichierDeRacine(infos.Racine);
        if (!f) f = base.FichierDeRacine("BEE_ELEVES");
        f->Chemin = chemin;
        f->Selectionne = true;
        base.AjouterDossierTemporaire(temporaire);
        bool abandon = false;
        std::unique_ptr<TErreurStatut> statut(base.LireFichiers(abandon));
        Verifier(!statut || !statut->GetMessage().empty(), "extrait refusÃ© sans message");
    }
    // Checked after the import base is gone, since it may remove the registered folder as late as
    // its destruction.
    Verifier(!QFileInfo::exists(QString::fromStdString(temporaire)), "extrait : un dossier temporaire reste");
    Verifier(Empreinte(Dossier("tables")) == gBaseOuverteExtrait, "extrait lu mais base ouverte changÃ©e");
    Verifier(LireFichier(chemin) == Octets(d, d + n), "extrait modifiÃ© par sa lecture");
}

// A root that is none of the seven kinds gives its name and nothing else.
void LireEnteteExtrait(const uint8_t* d, size_t n) {
    const std::string chemin = Dossier("entete-extrait") + "/f.xml";
    EcrireFichier(chemin, d, n);
    // The kinds do not depend on the input, so they are made once and kept. The raw pointers
    // collected below stay valid for that reason.
    static const std::vector<std::unique_ptr<TFichierXML>> types = [] {
        InitialiserBaseDbXMLSconet();
        TBaseDbXMLSconet base;
        std::vector<std::function<std::unique_ptr<TFichierXML>()>> classes;
        base.DefinirFichiers(classes);
        std::vector<std::unique_ptr<TFichierXML>> t;
        for (auto& c : classes) t.push_back(c());
        return t;
    }();
    std::vector<TFichierXML*> fichiers;
    for (const auto& f : types) fichiers.push_back(f.get());
    std::string erreur;
    TInfosFichierSconet infos;
    // The call must succeed even for an input that is no XML at all; what could not be read shows
    // in the infos and not in the result.
    Verifier(TBaseDbXMLSconet::TrouverInfos(chemin, fichiers, nullptr, erreur, infos), "en-tÃªte : pas de lecteur");
    bool connue = false;
    for (const TFichierXML* f : fichiers) connue = connue || f->NomRacine == infos.Racine;
    if (!connue)
        Verifier(infos.UAJ.empty() && infos.DateExport == 0 && !infos.AvecAdresses, "en-tÃªte d'un fichier inconnu lu plus loin que sa racine");
}

// ---- an archive chosen in the pupils extract's import dialog: its one XML file taken out

// The declared uncompressed size of the archive's first entry, in its local and its central header.
void DeclarerTailleArchiveExtrait(Octets& o, uint32_t taille) {
    auto ecrire = [&](size_t p) {
        for (int i = 0; i < 4; ++i) o[p + size_t(i)] = uint8_t(taille >> (8 * i));
    };
    // 46 bytes is the fixed part of a central header in the ZIP format; the bound keeps the four
    // bytes written at offset 24 inside the data.
    for (size_t p = 0; p + 46 <= o.size(); ++p) {
        if (o[p] != 0x50 || o[p + 1] != 0x4b) continue;
        // The uncompressed size stands at offset 22 in a local header and 24 in a central one. The
        // local header is taken at the very start alone, so that compressed data that happens to
        // look like one is not altered.
        if (o[p + 2] == 3 && o[p + 3] == 4 && p == 0) ecrire(p + 22);
        if (o[p + 2] == 1 && o[p + 3] == 2) {
            ecrire(p + 24);
            return;
        }
    }
}

std::vector<Octets> GrainesArchiveExtrait() {
    const std::string dossier = Dossier("graines-archive-extrait");
    const std::string eleves = std::string(TVL_SOURCE_DIR) + "/tests/data/eleves/Eleves.xml";
    const std::string responsables = std::string(TVL_SOURCE_DIR) + "/tests/data/eleves/Responsables.xml";
    const uint64_t taille = uint64_t(QFileInfo(QString::fromStdString(eleves)).size());
    std::vector<Octets> g;
    auto archive = [&](const std::vector<zip::FichierAAjouter>& f) {
        zip::EcrireArchive(dossier + "/a.zip", f);
        g.push_back(LireFichier(dossier + "/a.zip"));
    };
    archive({{eleves, "Eleves.xml"}});
    // Besides the plain archive: two XML files where one is expected, a name that climbs out of
    // its folder, and a file in a subfolder with its extension in capitals.
    archive({{eleves, "Eleves.xml"}, {responsables, "Responsables.xml"}});
    archive({{eleves, "../Eleves.xml"}});
    archive({{eleves, "extrait/Eleves.XML"}});
    // Copies of the first archive that declare a size 100 bytes too large, 100 too small and the
    // largest that 32 bits hold, while the compressed data stays the same.
    for (const uint64_t declaree : {taille + 100, taille - 100, uint64_t(0xFFFFFFFFu)}) {
        Octets o = g[0];
        DeclarerTailleArchiveExtrait(o, uint32_t(declaree));
        g.push_back(o);
    }
    return g;
}

// Extracted, the private folder holds the one XML file and nothing else; refused, nothing is left;
// never a file written beside the folder, nor the archive changed.
void LireArchiveExtrait(const uint8_t* d, size_t n) {
    const std::string racine = Dossier("archive-extrait");
    const std::string sortie = racine + "/sortie";
    std::filesystem::remove_all(sortie);
    QDir().mkpath(QString::fromStdString(sortie));
    const std::string archive = racine + "/a.zip";
    EcrireFichier(archive, d, n);
    // As in LireArchive, the whole temporary root is listed, and what lies inside the output
    // folder is taken out of the second list before comparing.
    const auto avant = Arborescence(gDossier->path().toStdString());
    const ArchiveSconetExtraite a = ExtraireArchiveSconet(archive, sortie);
    auto apres = Arborescence(gDossier->path().toStdString());
    const std::string prefixe = std::filesystem::relative(sortie, gDossier->path().toStdString()).string() + "/";
    std::erase_if(apres, [&](const std::string& p) { return p.rfind(prefixe, 0) == 0; });
    Verifier(apres == avant, "archive de l'extrait : un fichier Ã©crit hors de son dossier");
    const auto dedans = Arborescence(sortie);
    if (a.Issue == IssueArchiveSconet::Extraite) {
        const std::string dossier = std::filesystem::relative(a.Dossier, sortie).string();
        // Two entries are expected, the private folder and its file. In the sorted list the folder
        // comes first, because its path is the beginning of the file's path.
        Verifier(dedans.size() == 2 && dedans[0] == dossier && a.Chemin.rfind(a.Dossier + "/", 0) == 0 &&
                     dedans[1] == std::filesystem::relative(a.Chemin, sortie).string(),
                 "archive de l'extrait : autre chose que son fichier extrait");
        Verifier(uint64_t(QFileInfo(QString::fromStdString(a.Chemin)).size()) <= kTailleMaxArchiveSconet,
                 "archive de l'extrait : fichier extrait au-delÃ  de la limite");
    } else {
        // A refusal must remove the private folder too and hand back no path to it.
        Verifier(dedans.empty() && a.Dossier.empty(), "archive de l'extrait refusÃ©e mais des fichiers restent");
    }
    Verifier(LireFichier(archive) == Octets(d, d + n), "archive de l'extrait modifiÃ©e par sa lecture");
    std::filesystem::remove_all(sortie);
}

// ---- the journal of the update bracket: a journal a crash left beside the base of table files

constexpr char kOuvertureJournal[8] = {'T', 'V', 'L', 'J', 'R', 'N', '0', '1'};
// Opens the closing record, 24 bytes in all: this mark, then the length of the body and the
// checksum, eight bytes each.
constexpr char kClotureJournal[8] = {'E', 'N', 'G', 'A', 'G', 'E', '0', '1'};

// The 64-bit FNV-1a sum: xor with the byte, then multiply. h carries the running value, so a sum
// can be made in several pieces; with n = 0 it comes back unchanged.
uint64_t SommeFnv(const uint8_t* d, size_t n, uint64_t h) {
    for (size_t i = 0; i < n; ++i) h = (h ^ d[i]) * 1099511628211ull;
    return h;
}

// The input made a committed journal again: its closing (mark, length, checksum of the bytes under
// the opening mark) written anew after its body, so that a mutation reaches the checks of the
// images rather than only the checksum.
Octets ScellerJournal(const uint8_t* d, size_t n) {
    Octets o(d, d + n);
    // An existing closing is taken off first, otherwise it would become part of the body. An input
    // cut within its closing keeps those bytes as body.
    if (o.size() >= 24 && std::memcmp(o.data() + o.size() - 24, kClotureJournal, 8) == 0) o.resize(o.size() - 24);
    const uint64_t corps = o.size();
    // The sum starts from the regular opening mark, whatever the first eight bytes of the input
    // are. A journal marked as begun therefore gets the same sum as before its mark was changed.
    uint64_t somme = SommeFnv(reinterpret_cast<const uint8_t*>(kOuvertureJournal), 8, 14695981039346656037ull);
    if (o.size() > 8) somme = SommeFnv(o.data() + 8, o.size() - 8, somme);
    // A body of 100 bytes gets its closing at bytes 100 to 123; the length written is 100, the
    // opening mark included.
    o.insert(o.end(), kClotureJournal, kClotureJournal + 8);
    for (const uint64_t v : {corps, somme})
        for (int i = 0; i < 8; ++i) o.push_back(uint8_t(v >> (8 * i)));
    return o;
}

std::string CheminJournalTables() { return Dossier("tables") + "/b.JRN"; }

// Restaurer handles only files directly in the folder, so this folder is removed on its own. One
// that does not exist is no error.
void OterVersionsPrecedentes() { std::filesystem::remove_all(DossierVersionsPrecedentes(CheminTables())); }

// Journals of real brackets over the base of table files: one creation, three creations in one
// bracket, then the first as a journal whose application had begun.
std::vector<Octets> GrainesJournal() {
    std::vector<Octets> g;
    const std::string dossier = Dossier("tables");
    for (int creations : {1, 3}) {
        OuvrirBaseExtrait();
        Octets journal;
        // The hook in place is kept and put back once the bracket is closed. The new one refers to
        // the local journal, so it must not outlive this pass.
        const auto etape = EtapeJournal;
        EtapeJournal = [&](const char* e) {
            // The journal is copied at this step of the bracket, while it is on disk with its
            // closing; what the bracket does with the file afterwards no longer matters.
            if (std::string(e) == "engage") journal = LireFichier(CheminJournalTables());
        };
        {
            // The end of this block closes the bracket, and the hook fires on the way, so it may
            // be restored only after the block.
            TCrochetTable crochet;
            for (int i = 0; i < creations; ++i) CreerFonction("Surveillant " + std::to_string(creations) + "-" + std::to_string(i), true);
        }
        EtapeJournal = etape;
        FermerBase();
        // The base has been changed and closed, so the snapshot of the open base no longer holds.
        // Emptying it makes OuvrirBaseExtrait restore the files and open the base again.
        gBaseOuverteExtrait.clear();
        Restaurer(dossier, gBaseTables);
        QFile::remove(QString::fromStdString(CheminJournalTables()));
        if (!journal.empty()) g.push_back(journal);
    }
    if (!g.empty()) {
        Octets commence = g[0];
        // Overwrites only the eight-byte opening mark; the body and its closing stay as they were.
        std::memcpy(commence.data(), "TVLJRNAP", 8);
        g.push_back(commence);
    }
    return g;
}

// Read as a writing station finds it at the opening of its bracket, as it is and sealed again.
// Whatever is not finished leaves every table file as it was; a finished journal changes the
// slots its images name and nothing else (the reserved slot of a file made longer, the free
// slots before a new one), and gives the images a station that writes nothing reads.
void LireJournal(const uint8_t* d, size_t n) {
    OuvrirBaseExtrait();
    const std::string dossier = Dossier("tables");
    for (const Octets& entree : {Octets(d, d + n), ScellerJournal(d, n)}) {
        // The second entry must not start from what the first one changed. This also removes a
        // journal left by it, before the new one is written.
        Restaurer(dossier, gBaseOuverteExtrait);
        EcrireFichier(CheminJournalTables(), entree.data(), entree.size());
        const auto avant = Empreinte(dossier);
        // The station that only reads goes first, while the journal is untouched; its images are
        // later compared with those the recovery reports.
        const std::vector<ImageJournal> engagees = JournalImagesEngagees(CheminTables());
        Verifier(Empreinte(dossier) == avant, "journal lu pour une station qui n'\xE9" "crit pas, mais fichiers chang\xE9s");
        std::vector<ImageJournal> reprises;
        const RepriseJournal r = ReprendreJournal(CheminTables(), &reprises);
        auto apres = Empreinte(dossier);
        auto attendu = avant;
        // The journal itself is left out on both sides, since a recovery may remove or mark it;
        // only the table files are compared.
        apres.erase("b.JRN");
        attendu.erase("b.JRN");
        Verifier(r != RepriseJournal::Echec && r != RepriseJournal::Differee, "journal : reprise en \xE9" "chec sur un disque sain");
        if (r != RepriseJournal::Terminee) {
            // What the recovery did not carry out must not be shown to a reading station as
            // committed, or the two stations would see different data.
            Verifier(engagees.empty(), "journal engag\xE9 pour la lecture mais non repris");
            Verifier(apres == attendu, "journal non repris mais fichiers chang\xE9s");
        } else {
            Verifier(engagees.size() == reprises.size(), "journal repris autrement qu'il est lu");
            for (size_t i = 0; i < reprises.size(); ++i)
                Verifier(engagees[i].Tag == reprises[i].Tag && engagees[i].Slot == reprises[i].Slot &&
                             engagees[i].Octets == reprises[i].Octets,
                         "journal repris autrement qu'il est lu");
            // Files the images made longer, with their slot size. Slot 0 of these is checked for
            // presence but not for content.
            std::map<std::string, uint32_t> allonges;
            for (const ImageJournal& im : reprises) {
                const std::string nom = QFileInfo(QString::fromStdString(CheminAvecTag(CheminTables(), im.Tag))).fileName().toStdString();
                Octets& f = attendu[nom];
                const size_t taille = im.TailleDisque, position = size_t(im.Slot) * taille;
                if (f.empty()) f.assign(taille, 0xFF);
                // Slots are fixed in size, so a file of 100 bytes with slots of 40 and an image
                // for slot 4 is first rounded up to 120, then filled with 0xFF to 160, then
                // extended to 200 for the image itself.
                if (f.size() < position + taille) {
                    allonges[nom] = im.TailleDisque;
                    f.resize((f.size() + taille - 1) / taille * taille, 0xFF);
                    f.resize(std::max(f.size(), position), 0xFF);
                    f.resize(std::max(f.size(), position + taille));
                }
                // Images are applied in their order, so when two name the same slot the later one
                // wins.
                std::copy(im.Octets.begin(), im.Octets.end(), f.begin() + std::ptrdiff_t(position));
            }
            for (const auto& [nom, taille] : allonges) {
                Verifier(apres.count(nom) && apres[nom].size() == attendu[nom].size() && apres[nom].size() >= taille,
                         "journal repris : fichier de table d'une autre longueur");
                // The reserved first slot is taken from the real file, which makes the comparison
                // below pass over it. The lengths must have been found equal first, or the copy
                // could run past an end.
                std::copy(apres[nom].begin(), apres[nom].begin() + taille, attendu[nom].begin());
            }
            Verifier(apres == attendu, "journal repris : autre chose \xE9" "crit que ses images");
        }
        OterVersionsPrecedentes();
    }
    // Leaves the open base's files as the next reader expects them, with the input's journal gone.
    Restaurer(dossier, gBaseOuverteExtrait);
    QFile::remove(QString::fromStdString(CheminJournalTables()));
}

// ---- the timetable product's files: the constants file, the hour labels, the periods and the
// course files of an import into the open base

// The base's year of the timetable tests (grid origin Monday 31 August 2026, four places a day),
// set for one reading and put back after it.
class AnneeEdt {
public:
    AnneeEdt() {
        essai::RemplirAnneeQuinzaine(calendrier_, grille_, debut_, fin_);
        // The table code asks for calendar and grid through these hooks. They capture this, so the
        // object must stay where it is, which is why copying is ruled out.
        FichierBaseTables.LireCalendrier = [this] { return calendrier_; };
        FichierBaseTables.GrilleHeures = [this] { return grille_; };
        FixerOrigineGrille(0);
        CreerLibellesHeures();
        // Eight o'clock as a fraction of a day. The 24.0 matters: with two integers, 8 / 24 would
        // be 0.
        ConstruireLibellesHeures(8 / 24.0);
    }
    // Puts the former hooks back before the object they point into disappears, on a failed check
    // too, since unwinding runs the destructor.
    ~AnneeEdt() {
        FichierBaseTables = garde_;
        FixerOrigineGrille(0);
    }
    AnneeEdt(const AnneeEdt&) = delete;
    AnneeEdt& operator=(const AnneeEdt&) = delete;

private:
    // Copies the hooks as they are before the constructor's body replaces them.
    FichierBasePourTables garde_ = FichierBaseTables;
    CalendrierBase calendrier_;
    GrilleLibelles grille_;
    std::vector<LibellePlace> debut_{1}, fin_{1};
};

// The files of the case v14 of the tests, a course of each kind.
const char* const kFichiersEdt[] = {"VYX_CONSTANTE.DBF", "VYX_LIBELLEHEURE.DBF", "VYX_PERIODE.DBF", "VYX_COURS.DBF",
                                    "VYX_RELATIONCOURS.DBF", "VYX_ANNULATIONCOURS.DBF", "VYX_RELATIONCOURSSUBSTITUT.DBF",
                                    "VYX_PRECISION.DBF", "VYX_SALLE.DBF"};

std::string DossierEdt() {
    const std::string dossier = Dossier("edt");
    static bool copie = false;
    // The files are copied once for the whole run. That works only because LireImportEdt puts back
    // each file it replaced.
    if (!copie) {
        copie = true;
        for (const char* f : kFichiersEdt) {
            const Octets o = LireFichier(std::string(TVL_DONNEES_EDT) + "/v14/" + f);
            EcrireFichier(dossier + "/" + f, o.data(), o.size());
        }
    }
    return dossier;
}

std::vector<Octets> GrainesEdt(std::initializer_list<const char*> fichiers) {
    std::vector<Octets> g;
    for (const char* f : fichiers) g.push_back(LireFichier(std::string(TVL_DONNEES_EDT) + "/v14/" + f));
    return g;
}

std::vector<Octets> GrainesConstantesEdt() { return GrainesEdt({"VYX_CONSTANTE.DBF"}); }
std::vector<Octets> GrainesCoursEdt() {
    return GrainesEdt({"VYX_LIBELLEHEURE.DBF", "VYX_PERIODE.DBF", "VYX_COURS.DBF", "VYX_RELATIONCOURS.DBF", "VYX_ANNULATIONCOURS.DBF",
                       "VYX_RELATIONCOURSSUBSTITUT.DBF", "VYX_PRECISION.DBF"});
}

// A store that was not created counts as empty, so the checks need not tell the two apart.
uint32_t LignesStockage(TTableStockage* t) { return t ? StockageNombreRecords(t) : 0; }

// The timetable's files of one import read into the staging stores, as the chooser reads them
// (version 13, which lists the precisions too), the input in the place of each file named in turn,
// the others the case's own. No row of the year's window is staged without the constants file read
// to its end; read, the grid it gives holds its bounds.
void LireImportEdt(std::initializer_list<const char*> remplaces, const uint8_t* d, size_t n) {
    const std::string dossier = DossierEdt();
    ReseauInactif = true;
    LibererTables();
    InitialiserEnteteBase();
    DefinirTables();
    {
        AnneeEdt annee;
        InitialiserImportVyx();
        for (const char* remplace : remplaces) {
            EcrireFichier(dossier + "/" + remplace, d, n);
            // Clears what the previous file's round read, such as ConstantesLues, so that the
            // checks below judge this round alone.
            ReinitialiserImportVyx();
            Verifier(StockagesImportCreer(), "emploi du temps : magasins d'import non cr\xE9\xE9s");
            DefinirDossierImport(dossier, kImportDonneesVyx);
            ImportVyx().TypeImport = kImportDonneesVyx;
            ImportVyx().DonneesAImporter = kDonneesEmploiDuTemps;
            LireVersionProduit(true);
            // Set after the product's version has been read, as that step could otherwise decide
            // it; the order keeps the run on the reading of version 13.
            ImportVyx().VersionVyx14 = false;
            // When the list cannot be built nothing is read, and the checks below must hold all
            // the same, with empty stores.
            if (ConstruireListeFichiersImport()) LireFichiersImport();
            const EtatImportVyx& e = ImportVyx();
            if (!e.ConstantesLues) {
                Verifier(LignesStockage(ImportCours) == 0 && LignesStockage(ImportAnnulationsCours) == 0 &&
                             LignesStockage(ImportCoursSubstitution) == 0,
                         "emploi du temps : cours lus sans le fichier des constantes");
            } else {
                const GrilleImportVyx& g = e.Grille;
                // The bounds have one entry more than there are places: 4 places a day need 5
                // starts and 5 ends.
                Verifier(g.PlacesParJour >= 0 && g.PlacesParJour <= 1440 && g.Debut.size() == size_t(g.PlacesParJour) + 1 &&
                             g.Fin.size() == g.Debut.size(),
                         "emploi du temps : grille hors de ses bornes");
                // the weeks whose rows are read, once the product's year is the base's (beyond, no row is)
                Verifier(!DansFenetreAnneeVyx() || (e.PremiereSemaineLue == 0 && e.DerniereSemaineLue == 0) ||
                             (e.PremiereSemaineLue >= 1 && e.PremiereSemaineLue <= e.DerniereSemaineLue && e.DerniereSemaineLue <= 52),
                         "emploi du temps : semaines lues hors de l'ann\xE9" "e");
            }
            StockagesImportLiberer();
            FinaliserElementsImport();
            // The original comes back before the next name is taken, so each round has just one
            // file replaced.
            const Octets o = LireFichier(std::string(TVL_DONNEES_EDT) + "/v14/" + remplace);
            EcrireFichier(dossier + "/" + remplace, o.data(), o.size());
        }
        ReinitialiserImportVyx();
        FinaliserImportVyx();
    }
    LibererTables();
    InitialiserEnteteBase();
}

void LireConstantesEdt(const uint8_t* d, size_t n) { LireImportEdt({"VYX_CONSTANTE.DBF"}, d, n); }

void LireCoursEdt(const uint8_t* d, size_t n) {
    // The names are those of GrainesCoursEdt, so that a file's own bytes also arrive in its own
    // place once among the rounds.
    LireImportEdt({"VYX_LIBELLEHEURE.DBF", "VYX_PERIODE.DBF", "VYX_COURS.DBF", "VYX_RELATIONCOURS.DBF", "VYX_ANNULATIONCOURS.DBF",
                   "VYX_RELATIONCOURSSUBSTITUT.DBF", "VYX_PRECISION.DBF"},
                  d, n);
}

// ---- the timetable product's reference, pupil and guardian files, read by their own readers into
// the staging stores and the base of a build

// The files whose readers write at once into the base what it lacks: read a second time, they
// find it there and make nothing more.
const char* const kReferencesEdt[] = {"VYX_PAYS.DBF", "VYX_LIEU.DBF", "VYX_VILLE.DBF", "VYX_MEF.DBF", "VYX_REGIME.DBF",
                                      "VYX_DISCIPLINE.DBF", "VYX_ELEVE.DBF"};
// These are read once for each input; the rule that a second reading makes nothing more is tested
// on the list above alone.
const char* const kAutresReferencesEdt[] = {"VYX_CIVILITE.DBF", "VYX_NIVEAU.DBF", "VYX_JOURFERIE.DBF", "VYX_MATIERE.DBF",
                                            "VYX_PROFESSEUR.DBF", "VYX_MOTIFDABSENCE.DBF", "VYX_ABSENCE.DBF", "VYX_CLASSE.DBF",
                                            "VYX_GROUPE.DBF", "VYX_PARTITION.DBF", "VYX_SALLE.DBF", "VYX_PARTIE.DBF",
                                            "VYX_RELATIONRESSOURCE.DBF", "VYX_RELATIONCLASSEMEF.DBF", "VYX_CALENDRIER.DBF",
                                            "VYX_RESPONSABLE.DBF", "VYX_RESPONSABLESELEVE.DBF", "VYX_MATIEREELEVE.DBF"};

std::vector<Octets> GrainesReferencesEdt() {
    std::vector<Octets> g;
    for (const char* f : kReferencesEdt) g.push_back(LireFichier(std::string(TVL_DONNEES_EDT) + "/references/" + f));
    for (const char* f : kAutresReferencesEdt) g.push_back(LireFichier(std::string(TVL_DONNEES_EDT) + "/references/" + f));
    return g;
}

std::map<std::string, uint32_t> ComptesTables() {
    std::map<std::string, uint32_t> c;
    // A table without storage gets 0 rather than being left out, so every tag is present and two
    // results can be compared key by key.
    PourChaqueTable([&](TUniteTable& u) { c[u.Description().Tag] = u.Table() ? u.Compter() : 0; });
    return c;
}

// Through the usual entry, as a list reads a file: a value that does not convert is its
// documented refusal.
void LireReferenceEdt(const std::string& chemin, const TLecteurImport& lecteur) {
    // Only a value that does not convert is accepted as a refusal; another exception goes up. Rows
    // read before the bad one may stay.
    try {
        LireFichierDBase(chemin, lecteur);
    } catch (const ErreurDBase&) {
    }
}

void LireReferencesEdt(const uint8_t* d, size_t n) {
    const std::string chemin = Dossier("edt-references");
    ReseauInactif = true;
    LibererTables();
    InitialiserEnteteBase();
    DefinirTables();
    {
        AnneeEdt annee;
        InitialiserImportVyx();
        ReinitialiserImportVyx();
        Verifier(StockagesImportCreer(), "emploi du temps : magasins d'import non cr\xE9\xE9s");
        const ContexteLectureVyx references{true, 1};
        ContexteElevesVyx eleves;
        // Asks the hook that AnneeEdt has just installed, so this line must come after that object
        // is made.
        eleves.PremiereDateAnnee = FichierBaseTables.LireCalendrier().PremierJour;
        auto lecteur = [&](const std::string& nom) {
            // A name unknown to the reference readers gives an empty reader, and the pupil and
            // guardian readers are asked next.
            const TLecteurImport l = LecteurReferenceVyx(nom, references);
            return l ? l : LecteurElevesVyx(nom, eleves);
        };
        for (const char* nom : kReferencesEdt) {
            EcrireFichier(chemin + "/" + nom, d, n);
            LireReferenceEdt(chemin + "/" + nom, lecteur(nom));
            // Counted between the two readings of the same file: what the first one created is
            // allowed, one record more in any table after the second is not.
            const auto comptes = ComptesTables();
            LireReferenceEdt(chemin + "/" + nom, lecteur(nom));
            for (const auto& [tag, nombre] : ComptesTables())
                if (nombre != comptes.at(tag))
                    throw EntreeMalTraitee(std::string("emploi du temps : une seconde lecture de ") + nom + " cr\xE9" "e encore dans " + tag);
        }
        for (const char* nom : kAutresReferencesEdt) {
            EcrireFichier(chemin + "/" + nom, d, n);
            LireReferenceEdt(chemin + "/" + nom, lecteur(nom));
        }
        StockagesImportLiberer();
        ReinitialiserImportVyx();
        FinaliserImportVyx();
    }
    LibererTables();
    InitialiserEnteteBase();
}

// ---- the older administrative database's folder: the input in the place of each of its files in
// turn, a construction's run into a fresh base, then its absences placed and its wishes integrated;
// a file refused stops the run with its reason, and no agent's teacher is left waiting once a run
// goes to its end

const char* const kFichiersGep[] = {"f_tmt.dbf", "f_agt.dbf", "f_ind.dbf", "f_wind.dbf", "f_div.dbf", "f_mef.dbf",
                                    "f_daf.dbf", "f_gro.dbf", "f_gpd.dbf", "f_men.dbf", "f_tabn.dbf", "f_sit.dbf",
                                    "f_eto.dbf", "f_tcdp.dbf", "f_ere.dbf", "f_ele.dbf", "f_eag.dbf", "f_noma.dbf",
                                    "f_cal.dbf", "f_calend.dbf", "f_eabs.dbf", "f_3nvoeu.dbf", "f_enmen.dbf",
                                    "f_enct.dbf", "f_encn.dbf"};

// Each file from the folder of the fixtures that holds it; the pupils' folder holds the structures' too.
std::string SourceFichierGep(const std::string& f) {
    // The path is chosen by name because the fixtures are spread over four folders; a name not
    // listed falls to the pupils' folder.
    const std::string racine = TVL_DONNEES_GEP;
    if (f == "f_3nvoeu.dbf") return racine + "/voeux/" + f;
    if (f == "f_enmen.dbf" || f == "f_enct.dbf" || f == "f_encn.dbf") return racine + "/notes/annee/" + f;
    if (f == "f_noma.dbf" || f == "f_cal.dbf" || f == "f_calend.dbf" || f == "f_eabs.dbf") return racine + "/scolarite/" + f;
    return racine + "/eleves/annee/" + f;
}

std::string DossierGep() {
    const std::string dossier = Dossier("gep");
    static bool copie = false;
    // Copied once. LireDossierGep replaces a single file at a time and writes the original back,
    // so the folder is whole again between rounds.
    if (!copie) {
        copie = true;
        for (const char* f : kFichiersGep) {
            const Octets o = LireFichier(SourceFichierGep(f));
            EcrireFichier(dossier + "/" + f, o.data(), o.size());
        }
    }
    return dossier;
}

std::vector<Octets> GrainesGep() {
    std::vector<Octets> g;
    for (const char* f : kFichiersGep) g.push_back(LireFichier(SourceFichierGep(f)));
    return g;
}

void LireDossierGep(const uint8_t* d, size_t n) {
    const std::string dossier = DossierGep();
    // The base is set up once for the input and not for each round, so every file and mode works
    // on what the earlier ones left in it.
    ReseauInactif = true;
    LibererTables();
    InitialiserEnteteBase();
    DefinirTables();
    InitialiserGepStructures();
    InitialiserGepScolarite();
    InitialiserGepEleves();
    // no one to answer the question of the missing classes: they are not made
    QuestionsGepEleves.CreerClassesManquantes = [] { return false; };
    // The choice is a global reached by reference; the loop below overwrites it, so it is kept and
    // put back at the end.
    const uint8_t choix = ChoixImportGep();
    for (const char* nom : kFichiersGep) {
        // There are 25 files and three modes, so one input means 75 runs of the import. That
        // explains the small number of inputs this reader is given.
        EcrireFichier(dossier + "/" + nom, d, n);
        // a base built, then new pupils brought into it (the matching and its stores), then the
        // same pupils updated (their class and group changes)
        for (uint8_t mode : {kGepConstruction, kGepNouveauxEleves, kGepMAJEleves}) {
            ChoixImportGep() = mode;
            GepPreparerPlan(dossier, false);
            Verifier(StockagesGepCreer(), "ancienne base administrative : magasins d'import non cr\xE9\xE9s");
            // State and stores are made new for each mode, so that a run stopped by a refusal
            // hands no waiting teachers or half-read rows to the next one.
            ReinitialiserEtatGep();
            OublierScolariteGep();
            CreerSequencesNonComprises();
            LignesOrientationCreer();
            bool fini = true;
            try {
                // A refusal here skips the two steps after it as well, so absences and wishes are
                // handled only after a run that went to its end.
                GepExecuterImport();
                // what the chooser does after a run: the absences placed, the wishes integrated
                GepRemplacerAbsences();
                IntegrerLignesOrientation();
            } catch (const EchecImportGep&) {
                fini = false; // the chooser comes back to its mark
            }
            // Only a completed run is held to this; one that was refused may well stop with
            // teachers still waiting.
            Verifier(!fini || EtatGep().ProfesseursEnAttente.empty(), "ancienne base administrative : professeurs laiss\xE9s en attente");
            // The matching works on what a complete run has staged, hence the test of fini.
            // Changes are confirmed in the update mode alone.
            if (fini) GepMettreEnCorrespondanceEleves();
            if (fini && mode == kGepMAJEleves) GepConfirmerChangementsEleves();
            // Reached after success and refusal alike, so the stores created at the top of the
            // round are released in both cases.
            GepTerminerEleves();
            StockagesGepLiberer();
            LignesOrientationLiberer();
            LibererSequencesNonComprises();
        }
        const Octets o = LireFichier(SourceFichierGep(nom));
        EcrireFichier(dossier + "/" + nom, o.data(), o.size());
    }
    ChoixImportGep() = choix;
    ReinitialiserEtatGep();
    LibererTables();
    InitialiserEnteteBase();
}
} // namespace

void Preparer(int& argc, char** argv) {
    static bool fait = false;
    // Runs once for the process: a second call would create another QApplication, and Qt allows
    // one at a time.
    if (fait) return;
    fait = true;
    // Must be set before QApplication is created, since Qt picks its platform there; offscreen
    // lets the run go without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 1);
    // in memory when the machine allows: what is tried is the reading, not the disk
    const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isDir() && QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    // Qt replaces the XXXXXX by a unique ending, so several runs can go on side by side without
    // sharing files.
    gDossier = new QTemporaryDir(shm ? QStringLiteral("/dev/shm/tavelin-fuzz-XXXXXX") : QDir::tempPath() + "/tavelin-fuzz-XXXXXX");
    // Data and settings are directed into the temporary folder before the modules start, so that
    // they do not work on the user's own.
    setenv("TAVELIN_DATA_DIR", (gDossier->path() + "/donnees").toUtf8().constData(), 1);
    setenv("TAVELIN_CONFIG_DIR", (gDossier->path() + "/reglages").toUtf8().constData(), 1);
    // No pointer is kept, as Qt reaches the object through its own global. It holds a reference to
    // argc, which is why Preparer takes argc by reference and the caller's variable must live on.
    new QApplication(argc, argv);
    InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                        ModulesBasefile(), ModulesControls()});
    // a refused input shows its message to nobody
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        // Answers yes when the message offers that button and OK otherwise, so the code under test
        // always gets an answer and never waits for a person.
        return (boutons & mbOui) ? int(vcl::mrYes) : int(vcl::mrOk);
    };
    ProcAfficherMessageTemporise = [](const std::string&, const std::string&, uint32_t, uint8_t, uint8_t, bool) {};
    CoquilleDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
    ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
    ControlesDonnees.AfficherMessageTemporise = [](const std::string&, int32_t) {};
    ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
    CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    // The three-way question gets No, while the two-way ones above get yes: the run goes on,
    // neither accepting nor cancelling.
    CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
    CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    NomConnexion = "FUZZ";
}

const std::vector<Lecteur>& Lecteurs() {
    // Each row gives name, seed maker, reader and default number of inputs. The seeds count within
    // that number: fichier_table, with 150 inputs and two seeds, gets 148 mutations. Costly
    // readers have smaller numbers.
    static const std::vector<Lecteur> l = {
        {"fichier_unique", GrainesFichierUnique, LireFichierUnique, 2500},
        {"entete", GrainesEntete, LireEntete, 4000},
        {"fichier_table", GrainesFichierTable, LireFichierTable, 150},
        {"compagnons", GrainesCompagnons, LireCompagnons, 3000},
        {"flux_binaire", GrainesFlux, LireFlux, 5000},
        {"module_ressources", GrainesModule, LireModule, 5000},
        {"config_lng", GrainesConfig, LireConfig, 5000},
        {"jpeg", GrainesJpeg, LireJpeg, 3000},
        {"profils", GrainesProfils, LireProfils, 4000},
        {"reglages_utilisateur", GrainesReglagesUtilisateur, LireReglagesUtilisateur, 5000},
        {"configuration", GrainesConfiguration, LireConfiguration, 4000},
        {"impression", GrainesImpression, LireImpression, 4000},
        {"appreciations", GrainesAppreciations, LireAppreciations, 3000},
        {"fichier_professeur", GrainesFichierProfesseur, LireFichierProfesseur, 1500},
        {"archive_professeur", GrainesArchive, LireArchive, 300},
        {"proprietes_impression", GrainesProprietesImpression, LireProprietesImpression, 3000},
        {"images", GrainesImages, LireImages, 2000},
        {"dbase", GrainesDBase, LireDBase, 4000},
        {"import_absences", GrainesImportAbsences, LireImportAbsences, 300},
        {"mouvements_absences", GrainesMouvementsAbsences, LireMouvementsAbsences, 300},
        {"sax", GrainesSax, LireSax, 3000},
        {"extrait_eleves", GrainesExtraitEleves, LireExtraitEleves, 600},
        {"entete_extrait", GrainesExtraitEleves, LireEnteteExtrait, 3000},
        {"archive_extrait", GrainesArchiveExtrait, LireArchiveExtrait, 400},
        {"journal", GrainesJournal, LireJournal, 400},
        {"edt_constantes", GrainesConstantesEdt, LireConstantesEdt, 300},
        {"edt_cours", GrainesCoursEdt, LireCoursEdt, 100},
        {"edt_references", GrainesReferencesEdt, LireReferencesEdt, 150},
        {"texte_riche", GrainesTexteRiche, LireTexteRiche, 3000},
        {"dossier_administratif", GrainesGep, LireDossierGep, 150},
        {"import_texte", GrainesImportTexte, LireImportTexte, 3000},
    };
    // The list is static, so references to it and the pointers given out by LecteurNomme stay
    // valid until the process ends.
    return l;
}

// The name must match exactly, case included; null means unknown, and main then ends with code 2
// without running anything.
const Lecteur* LecteurNomme(const std::string& nom) {
    for (const Lecteur& l : Lecteurs())
        if (nom == l.Nom) return &l;
    return nullptr;
}

} // namespace tvl::fuzz
