#include "basefile/ArchivesBase.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EngagementEnregistrement.h"
#include "basefile/EnteteBase.h"
#include "basefile/FluxFichierBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "platform/windows/Folders.h"
#include "platform/zip/Zip.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetFile.h"
#include "tables/CatalogueTables.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"

namespace tvl {

namespace fs = std::filesystem;

TravailArchive TravailArchivage;

namespace {

fs::path SysArchivesBase(const std::string& chemin) { return fs::path(win::NativePath(chemin)); }
std::string Prog(const fs::path& p) { return win::ProgramPath(p.string()).value_or(p.string()); }

std::string Majuscules(std::string t) {
    for (char& c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

bool ExisteFichier(const std::string& chemin) {
    std::error_code ec;
    return fs::is_regular_file(SysArchivesBase(chemin), ec);
}

bool ExisteDossier(const std::string& chemin) {
    std::error_code ec;
    return fs::is_directory(SysArchivesBase(chemin), ec);
}

std::string ExtensionArchivesBase(const std::string& nom) {
    const auto barre = nom.find_last_of('/');
    const auto point = nom.rfind('.');
    return point == std::string::npos || (barre != std::string::npos && point < barre) ? std::string() : nom.substr(point);
}

std::string SansExtension(const std::string& nom) { return nom.substr(0, nom.size() - ExtensionArchivesBase(nom).size()); }

// Every file under the folder, with its path relative to it, sub-folders included, in name order.
std::vector<std::string> FichiersSous(const std::string& dossier, bool recursif, const std::string& extension = {}) {
    std::vector<std::string> r;
    std::error_code ec;
    const fs::path racine = SysArchivesBase(dossier);
    if (recursif) {
        for (auto it = fs::recursive_directory_iterator(racine, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) r.push_back(Prog(fs::relative(it->path(), racine, ec)));
    } else {
        for (auto it = fs::directory_iterator(racine, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec) && (extension.empty() || ExtensionArchivesBase(Prog(it->path().filename())) == extension))
                r.push_back(Prog(it->path().filename()));
    }
    std::sort(r.begin(), r.end());
    return r;
}

std::string DossierDonnees() { return win::DataFolder(); }

std::string TexteErreurZip(const zip::ErreurZip& e) {
    const char* cle = "EcnZipArchiveIllisible";
    switch (e.Code()) {
    case zip::CodeZip::Ouverture: cle = "EcnZipArchiveIllisible"; break;
    case zip::CodeZip::Lecture: cle = "EcnZipFichierIllisible"; break;
    case zip::CodeZip::Ecriture: cle = "EcnZipEcritureImpossible"; break;
    case zip::CodeZip::NomInterdit: cle = "EcnZipEntreeInterdite"; break;
    case zip::CodeZip::EspaceInsuffisant: cle = "EcnZipEspaceInsuffisant"; break;
    case zip::CodeZip::Crc: cle = "EcnZipEntreeEndommagee"; break;
    }
    return TraduireCle(cle) + " " + e.Entree();
}

void MessageArchivesBase(const std::string& texte, const std::string& titre = {}) { ControlesDonnees.AfficherMessage(texte, titre); }

// The identifier of the base whose extras go with it: the open one's, or read from the file.
uint16_t IdentifiantPour(const std::string& cheminBase) {
    const TFichier* e = EntreeCourante();
    if (e && e->Charge() && NomFichierDe(cheminBase) == e->NomFichier() && DossierDe(cheminBase) == e->Repertoire())
        return Entete.IdentifiantBase;
    FluxFichierBase flux;
    if (!flux.Ouvrir(cheminBase, FluxFichierBase::Mode::Lecture)) return 0;
    return LireIdentifiantBaseFichier(flux);
}

// The files of an archive of the base, in the order they are stored.
std::vector<zip::FichierAAjouter> FichiersArchive(const std::string& cheminBase, const std::array<bool, 4>& options, uint16_t id) {
    std::vector<zip::FichierAAjouter> f;
    std::vector<std::string> pris;
    const std::string dossier = DossierDe(cheminBase);
    const std::string racine = SansExtension(cheminBase);
    auto ajouter = [&](const std::string& chemin, const std::string& nom) {
        const auto meme = [&](const std::string& n) { return win::CompareIgnoreCase1252(n, nom) == 0; };
        if (std::any_of(pris.begin(), pris.end(), meme) || !ExisteFichier(chemin)) return;
        pris.push_back(nom);
        f.push_back({chemin, nom});
    };
    // the base's own files are found whatever their case, as the opening finds them
    auto propre = [&](const std::string& extension) {
        const std::string chemin = CheminReel(racine + extension);
        ajouter(chemin, NomFichierDe(chemin));
    };
    for (const char* e : {".TVL", ".CMP", ".CMF"}) propre(e);
    PourChaqueTable([&](TUniteTable& u) { propre(u.Description().Tag); });
    const std::string base = NomFichierDe(racine);
    for (const std::string& n : FichiersSous(dossier.empty() ? "." : dossier, false)) {
        const std::string ext = ExtensionArchivesBase(n);
        if (win::CompareIgnoreCase1252(SansExtension(n), base) == 0 && ext.size() == 3 && Majuscules(ext) != ".USR")
            propre(ext);
    }
    propre(".SPR");
    const std::string donnees = DossierDonnees();
    const std::string ident = std::to_string(id);
    if (options[0])
        for (const char* qui : {"ELEVES", "ENSEIGNANTS"}) {
            const std::string rel = "PHOTO/" + ident + "/" + qui + "/";
            for (const std::string& n : FichiersSous(donnees + "/" + rel, false, ".jpg")) ajouter(donnees + "/" + rel + n, rel + n);
        }
    auto arbre = [&](const std::string& rel) {
        if (!ExisteDossier(donnees + "/" + rel)) return;
        for (const std::string& n : FichiersSous(donnees + "/" + rel, true)) ajouter(donnees + "/" + rel + n, rel + n);
    };
    if (options[1]) arbre("Courrier/");
    if (options[2]) arbre("Archive/");
    // The documents lie beside the base; they are stored under the root the older archives had,
    // so that one layout serves both. Their names are kept as they are, case included.
    const std::string documents = DossierDocumentsJointsDeBase(cheminBase);
    if (options[3] && !documents.empty() && ExisteDossier(documents))
        for (const std::string& n : FichiersSous(documents, true))
            if (ExisteFichier(documents + n)) f.push_back({documents + n, "DocJoint/" + ident + "/" + n});
    return f;
}

// Where an entry goes, relative to the data folder (extras), to the base's document folder, or as
// an extension of the base (its own files). Classed by the first folder of its name.
struct Destination {
    bool Extra = false;
    bool Document = false;
    std::string Relatif;  // extras: the path under the data folder; documents: under their folder
    std::string Dossier;  // extras: the folder to create, for the message
    std::string ExtensionBase;
};

Destination Classer(const std::string& nom) {
    Destination d;
    const auto barre = nom.find('/');
    const std::string premier = barre == std::string::npos ? std::string() : Majuscules(nom.substr(0, barre));
    const std::string fichier = nom.substr(nom.find_last_of('/') + 1);
    if (premier == "PHOTO") {
        d.Extra = true;
        const std::string haut = Majuscules(nom);
        const bool eleves = haut.find("/ELEVES/") != std::string::npos, enseignants = haut.find("/ENSEIGNANTS/") != std::string::npos;
        if (!eleves && !enseignants && ExtensionArchivesBase(fichier) == ".jpg") {
            // an older layout: the photo of a pupil straight under its base's folder
            std::string sous;
            SousDossierPhoto(nom, sous);
            d.Dossier = "PHOTO/" + sous + "ELEVES/";
            d.Relatif = d.Dossier + fichier;
        } else {
            d.Relatif = nom;
            d.Dossier = nom.substr(0, nom.find_last_of('/') + 1);
        }
    } else if (premier == "COURRIER" || premier == "ARCHIVE") {
        d.Extra = true;
        d.Dossier = (premier == "COURRIER" ? "Courrier/" : "Archive/");
        d.Relatif = d.Dossier + fichier;
    } else if (premier == "DOCJOINT") {
        // "DocJoint/<base number>/<teacher>/<name>": what lies under the number goes under the
        // restored base's own folder, whatever base the number was
        d.Document = true;
        d.Relatif = nom.substr(barre + 1);
        if (const auto numero = d.Relatif.find('/'); numero != std::string::npos) d.Relatif.erase(0, numero + 1);
    } else {
        d.ExtensionBase = ExtensionArchivesBase(fichier);
    }
    return d;
}

// The mark of a staging folder that no journal names yet: a lock file inside it, held while its
// restore unpacks. Found there and held by nobody, it was left by a restore killed before its
// journal was in place, and the folder is nobody's.
constexpr const char* kMarqueEtape = "/.en-cours";

// A folder of our own beside where its files go, removed with what it holds.
struct DossierTemporaire {
    std::string Chemin;
    TVerrouFichier Marque;
    explicit DossierTemporaire(const std::string& parent) {
        for (int i = 0;; ++i) {
            Chemin = parent + "/.restauration" + std::to_string(i);
            std::error_code ec;
            if (fs::create_directory(SysArchivesBase(Chemin), ec)) {
                const ResultatVerrou r = Marque.Prendre(Chemin + kMarqueEtape);
                if (r == ResultatVerrou::Pris) break;
                // taken meanwhile by a sweep of abandoned folders: the next number
                if (r == ResultatVerrou::EnUsage) continue;
                fs::remove_all(SysArchivesBase(Chemin), ec);
                Chemin.clear();
                break;
            }
            if (ec && !fs::exists(SysArchivesBase(Chemin))) {
                Chemin.clear();
                break;
            }
        }
    }
    ~DossierTemporaire() {
        if (Chemin.empty()) return;
        Marque.Liberer();
        std::error_code ec;
        fs::remove_all(SysArchivesBase(Chemin), ec);
    }
    // Named by the journal now in place: it is the journal's to remove, no sweep's.
    void Confier() { Marque.Liberer(); }
    // Left on disk: a journal still names what it holds.
    void Garder() {
        Marque.Liberer();
        Chemin.clear();
    }
};

// ---------------------------------------------------------------- the swap of a restore
// The restored files take the place of the base's in two passes: every file of the base that is
// to go is first moved aside into the staging folder, then every restored file is moved in. A
// journal beside the base, written whole before the first move, lists them; any failure, or the
// next opening after a crash, moves every old file back and takes the new ones away, so the base
// is either the old one or the restored one, whole. The restore ends once the journal is gone.

constexpr const char* kEnteteJournal = "TVLRESTAU 1";
// Printable ASCII but the escape itself stays as it is; tabs, line ends and other bytes are encoded.
const QByteArray kGardesJournal = " !\"#$&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

struct Deplacement {
    std::string Cible;   // the file's place
    std::string Ancien;  // where the file it held waits; empty: it held none
    std::string Nouveau; // the restored file, staged; empty: the old file goes and nothing replaces it
};

struct JournalRestauration {
    std::vector<Deplacement> Deplacements;
    std::vector<std::string> Dossiers; // the staging folders, removed at the end
};

uint32_t EmpreinteJournal(const std::string& texte) {
    uint32_t h = 2166136261u;
    for (unsigned char c : texte) h = (h ^ c) * 16777619u;
    return h;
}

// A path on one field of a line: '%', tab and line ends escaped.
// A path on one field of a journal line: only what would break the line is encoded.
std::string Echapper(const std::string& t) {
    return QByteArray::fromStdString(t).toPercentEncoding(kGardesJournal).toStdString();
}

std::string Desechapper(const std::string& t) {
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(t)).toStdString();
}

std::string TexteJournal(const JournalRestauration& j) {
    std::string corps = std::string(kEnteteJournal) + "\n";
    for (const Deplacement& d : j.Deplacements)
        corps += "F\t" + Echapper(d.Cible) + "\t" + Echapper(d.Ancien) + "\t" + Echapper(d.Nouveau) + "\n";
    for (const std::string& d : j.Dossiers) corps += "D\t" + Echapper(d) + "\n";
    char pied[64];
    std::snprintf(pied, sizeof pied, "FIN %zu %08x\n", j.Deplacements.size() + j.Dossiers.size(), EmpreinteJournal(corps));
    return corps + pied;
}

bool LireJournal(const std::string& texte, JournalRestauration& j) {
    const auto fin = texte.rfind("FIN ");
    if (fin == std::string::npos || texte.back() != '\n') return false;
    const std::string corps = texte.substr(0, fin);
    std::istringstream pied(texte.substr(fin + 4));
    size_t nombre = 0;
    uint32_t empreinte = 0;
    if (!(pied >> nombre >> std::hex >> empreinte) || empreinte != EmpreinteJournal(corps)) return false;
    std::istringstream lignes(corps);
    std::string ligne;
    if (!std::getline(lignes, ligne) || ligne != kEnteteJournal) return false;
    j = {};
    while (std::getline(lignes, ligne)) {
        if (ligne.size() < 2) return false;
        std::vector<std::string> champs;
        for (size_t debut = 2;;) {
            const size_t tab = ligne.find('\t', debut);
            champs.push_back(Desechapper(ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut)));
            if (tab == std::string::npos) break;
            debut = tab + 1;
        }
        if (ligne.rfind("F\t", 0) == 0 && champs.size() == 3 && !champs[0].empty()) j.Deplacements.push_back({champs[0], champs[1], champs[2]});
        else if (ligne.rfind("D\t", 0) == 0 && champs.size() == 1 && !champs[0].empty()) j.Dossiers.push_back(champs[0]);
        else return false;
    }
    return j.Deplacements.size() + j.Dossiers.size() == nombre;
}

bool ExisteExactement(const std::string& chemin) {
    struct stat st;
    return ::lstat(SysArchivesBase(chemin).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Effacer(const std::string& chemin) {
    if (const int e = PanneSimulee("supprimer", chemin)) {
        errno = e;
        return false;
    }
    return ::unlink(SysArchivesBase(chemin).c_str()) == 0;
}

// Every folder where a file moved, flushed: the moves reach the disk before the journal goes. A
// folder no longer there (one made for a document, taken away again when the restore failed) holds
// nothing to flush.
bool ViderDossiersDe(const JournalRestauration& j) {
    std::set<std::string> dossiers;
    for (const Deplacement& d : j.Deplacements) {
        dossiers.insert(DossierOuPoint(d.Cible));
        if (!d.Ancien.empty()) dossiers.insert(DossierOuPoint(d.Ancien));
        if (!d.Nouveau.empty()) dossiers.insert(DossierOuPoint(d.Nouveau));
    }
    bool ok = true;
    for (const std::string& d : dossiers) ok = (!ExisteDossier(d) || ViderDossier(d)) && ok;
    return ok;
}

bool EcrireJournal(const std::string& chemin, const JournalRestauration& j) {
    const std::string texte = TexteJournal(j);
    const std::string provisoire = chemin + ".enr";
    if (PanneSimulee("ecrire", provisoire)) return false;
    const int fd = ::open(SysArchivesBase(provisoire).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = ::write(fd, texte.data(), texte.size()) == ssize_t(texte.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // the journal exists only whole
    if (!ok || !RenommerFichier(provisoire, chemin) || !ViderDossier(DossierOuPoint(chemin))) {
        Effacer(provisoire);
        if (ExisteExactement(chemin)) Effacer(chemin);
        return false;
    }
    return true;
}

// The staging folder a move goes through (empty: none).
std::string EtapeDe(const Deplacement& d) { return DossierDe(d.Ancien.empty() ? d.Nouveau : d.Ancien); }

// Only what this program writes: staging folders of its own in the base's folder or in a data
// folder, the files moved through them, and places that are files of the base, under its document
// folder, or under the data folder that holds their staging folder. A journal naming anything else is not followed. The
// data folder may be another station's (the restore's photos): its moves are left to that station.
bool JournalPlausible(const JournalRestauration& j, const std::string& dossierBase, const std::string& nomBase) {
    auto sansRemontee = [](const std::string& c) { return c.find("/../") == std::string::npos && c.find("/./") == std::string::npos; };
    const std::string documents = DossierDocumentsJointsDeBase(dossierBase + "/" + nomBase + ".TVL");
    for (const std::string& d : j.Dossiers)
        if (NomFichierDe(d).rfind(".restauration", 0) != 0 || !sansRemontee(d + "/") || DossierDe(d).empty()) return false;
    auto dansEtape = [&](const std::string& c) {
        return c.empty() || std::find(j.Dossiers.begin(), j.Dossiers.end(), DossierDe(c)) != j.Dossiers.end();
    };
    for (const Deplacement& d : j.Deplacements) {
        if (!dansEtape(d.Ancien) || !dansEtape(d.Nouveau) || !sansRemontee(d.Cible)) return false;
        if (!d.Ancien.empty() && !d.Nouveau.empty() && DossierDe(d.Ancien) != DossierDe(d.Nouveau)) return false;
        const std::string etape = EtapeDe(d);
        const std::string donnees = DossierDe(etape);
        const bool deLaBase = (etape.empty() || donnees == dossierBase) && DossierDe(d.Cible) == dossierBase &&
                              NomFichierDe(d.Cible).rfind(nomBase + ".", 0) == 0;
        const bool extra = !etape.empty() && donnees != dossierBase && d.Cible.rfind(donnees + "/", 0) == 0 &&
                           d.Cible.size() > donnees.size() + 1;
        const bool document = !etape.empty() && donnees == dossierBase && !documents.empty() && d.Cible.rfind(documents, 0) == 0 &&
                              d.Cible.size() > documents.size();
        if (!deLaBase && !extra && !document) return false;
    }
    return true;
}

// Every old file back in its place, every new one taken away; safe to repeat after a crash at any
// point. False when a file could not be moved: the journal then stays for the next attempt.
bool DefaireDeplacements(const JournalRestauration& j) {
    bool ok = true;
    for (auto d = j.Deplacements.rbegin(); d != j.Deplacements.rend(); ++d) {
        if (!d->Ancien.empty() && ExisteExactement(d->Ancien)) {
            ok = RenommerFichier(d->Ancien, d->Cible) && ok;
        } else if (d->Ancien.empty() && !d->Nouveau.empty() && !ExisteExactement(d->Nouveau) && ExisteExactement(d->Cible)) {
            // the restored file had been moved in where no file was
            ok = Effacer(d->Cible) && ok;
        }
    }
    return ViderDossiersDe(j) && ok;
}

bool Defaire(const std::string& journal, const JournalRestauration& j) {
    if (!DefaireDeplacements(j)) return false;
    if (!Effacer(journal)) return false;
    ViderDossier(DossierOuPoint(journal));
    for (const std::string& d : j.Dossiers) {
        std::error_code ec;
        fs::remove_all(SysArchivesBase(d), ec);
    }
    return true;
}

// What another station's data folder holds (the photos of its restore) is not reachable from here:
// the base's own files are put back, and the journal keeps only those moves for that station.
bool DefaireCeQuiEstIci(const std::string& journal, const JournalRestauration& j) {
    const std::string dossierBase = DossierOuPoint(journal), donnees = DossierDonnees();
    JournalRestauration ici, ailleurs;
    auto local = [&](const std::string& etape) { return DossierDe(etape) == dossierBase || DossierDe(etape) == donnees; };
    for (const Deplacement& d : j.Deplacements) (local(EtapeDe(d)) || EtapeDe(d).empty() ? ici : ailleurs).Deplacements.push_back(d);
    for (const std::string& d : j.Dossiers) (local(d) ? ici : ailleurs).Dossiers.push_back(d);
    // a staging folder elsewhere that no move went through holds nothing to put back
    if (ailleurs.Deplacements.empty()) return Defaire(journal, ici);
    if (!DefaireDeplacements(ici)) return false;
    if (!EcrireJournal(journal, ailleurs)) return false;
    for (const std::string& d : ici.Dossiers) {
        std::error_code ec;
        fs::remove_all(SysArchivesBase(d), ec);
    }
    return true;
}

// Under the base's lock: the journal of a restore that did not end is followed back. False when
// the old base could not be put back whole.
bool ReprendreSousVerrou(const std::string& journal) {
    if (!ExisteExactement(journal)) {
        // a journal that never went in place: nothing had moved
        if (ExisteExactement(journal + ".enr")) Effacer(journal + ".enr");
        return true;
    }
    std::string texte;
    if (FILE* f = std::fopen(SysArchivesBase(journal).c_str(), "rb")) {
        char bloc[4096];
        for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0 && texte.size() < (1u << 24);) texte.append(bloc, n);
        std::fclose(f);
    }
    JournalRestauration j;
    return LireJournal(texte, j) && JournalPlausible(j, DossierOuPoint(journal), SansExtension(NomFichierDe(journal))) &&
           DefaireCeQuiEstIci(journal, j);
}

// The staging folders of the folder that restores killed while they unpacked left: their mark is
// there and nobody holds it. None is taken while a journal of the folder cannot be read: what it
// names may be among them.
void OterEtapesAbandonnees(const std::string& dossier) {
    std::vector<std::string> etapes;
    std::set<std::string> nommees;
    std::error_code ec;
    for (auto it = fs::directory_iterator(SysArchivesBase(dossier), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        std::error_code es;
        if (nom.size() >= 7 && nom.compare(nom.size() - 7, 7, ".RESTAU") == 0) {
            std::string texte;
            if (FILE* f = std::fopen(it->path().c_str(), "rb")) {
                char bloc[4096];
                for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0 && texte.size() < (1u << 24);) texte.append(bloc, n);
                std::fclose(f);
            }
            JournalRestauration j;
            if (!LireJournal(texte, j)) return;
            for (const std::string& d : j.Dossiers) nommees.insert(NomFichierDe(d));
            continue;
        }
        if (nom.rfind(".restauration", 0) == 0 && it->symlink_status(es).type() == fs::file_type::directory) etapes.push_back(nom);
    }
    for (const std::string& nom : etapes) {
        const std::string etape = dossier + "/" + nom;
        TVerrouFichier marque;
        if (nommees.count(nom)) continue;
        if (!ExisteExactement(etape + kMarqueEtape) || marque.Prendre(etape + kMarqueEtape) != ResultatVerrou::Pris) continue;
        fs::remove_all(SysArchivesBase(etape), ec);
    }
}

// The folders a restore makes for its files (the photos', the documents'), made once its journal is in place and
// taken away again, those it made, when it fails.
struct DossiersCrees {
    std::vector<std::string> Faits;
    bool Creer(const std::string& dossier) {
        std::vector<std::string> manquants;
        for (std::string d = dossier; !d.empty() && !ExisteDossier(d); d = DossierDe(d)) manquants.push_back(d);
        std::error_code ec;
        fs::create_directories(SysArchivesBase(dossier), ec);
        Faits.insert(Faits.end(), manquants.begin(), manquants.end());
        return ExisteDossier(dossier);
    }
    void Retirer() {
        // the deepest first; a folder something else went into stays
        std::sort(Faits.begin(), Faits.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        for (const std::string& d : Faits) {
            std::error_code ec;
            fs::remove(SysArchivesBase(d), ec);
        }
        Faits.clear();
    }
};

// The staged files moved in, each old file of the base moved aside first. False (with the old base
// put back whole, or its journal left for the next opening) when a move failed.
bool Permuter(const std::string& journal, const JournalRestauration& j, const std::vector<std::string>& dossiers,
              bool& journalReste, const std::function<void()>& confierEtapes) {
    journalReste = false;
    if (!EcrireJournal(journal, j)) {
        MessageArchivesBase(TraduireCle("EcnZipEcritureImpossible") + " " + journal);
        return false;
    }
    confierEtapes();
    DossiersCrees crees;
    auto echec = [&](const std::string& quoi) {
        MessageArchivesBase(TraduireCle("EcnZipEcritureImpossible") + " " + quoi);
        journalReste = !Defaire(journal, j);
        crees.Retirer();
        return false;
    };
    for (const std::string& d : dossiers)
        if (!crees.Creer(d)) {
            MessageArchivesBase(TraduireCle("EcnZipAbImpossibleDeCreerRep") + " " + d, TraduireCle("EcnZipAbVerifiezConfigDossier"));
            journalReste = !Defaire(journal, j);
            crees.Retirer();
            return false;
        }
    for (const Deplacement& d : j.Deplacements)
        if (!d.Ancien.empty() && !RenommerFichier(d.Cible, d.Ancien)) return echec(d.Cible);
    for (const Deplacement& d : j.Deplacements)
        if (!d.Nouveau.empty() && !RenommerFichier(d.Nouveau, d.Cible)) return echec(d.Cible);
    // the restored base is whole on the disk before the journal that would undo it goes
    if (!ViderDossiersDe(j) || !Effacer(journal)) return echec(journal);
    ViderDossier(DossierOuPoint(journal));
    return true;
}

bool Restaurer() {
    TravailArchive& t = TravailArchivage;
    const std::string cible = t.BaseRestauree;
    // absolute: the journal names the places as the next opening will find them
    const std::string dossierBase = DossierOuPoint(CheminAbsolu(cible));
    const std::string nomBase = SansExtension(NomFichierDe(cible));
    const std::string donnees = DossierDonnees();
    const std::string documents = DossierDocumentsJointsDeBase(dossierBase + "/" + nomBase + ".TVL");
    try {
        zip::LecteurArchive archive(t.ArchiveALire);
        CoquilleDonnees.MontrerProgression(TraduireCle("EcnZipDecompactageBaseCours"), int(archive.Entrees().size()));
        struct Fin {
            ~Fin() { CoquilleDonnees.CacherProgression(); }
        } fin;
        // Every name first: a hostile archive writes nothing at all.
        archive.VerifierNoms();
        // the data folder is this station's own: it is staged in, and named by the journal, only
        // when the archive holds files for it
        const bool extras = std::any_of(archive.Entrees().begin(), archive.Entrees().end(),
                                        [](const zip::EntreeArchive& e) { return !e.Dossier && Classer(e.Nom).Extra; });
        OterEtapesAbandonnees(dossierBase);
        OterEtapesAbandonnees(donnees);
        DossierTemporaire etapeBase(dossierBase);
        std::optional<DossierTemporaire> etapeExtras;
        if (extras) etapeExtras.emplace(donnees);
        if (etapeBase.Chemin.empty() || (etapeExtras && etapeExtras->Chemin.empty())) {
            MessageArchivesBase(TraduireCle("EcnZipAbImpossibleDeCreerRep") + " " + (etapeBase.Chemin.empty() ? dossierBase : donnees),
                    TraduireCle("EcnZipAbVerifiezConfigDossier"));
            return false;
        }
        struct Sortie {
            std::string Etape, Cible;
            std::string Dossier; // the folder made for it, when it needs one
            bool Extra = false;
        };
        std::vector<Sortie> sorties;
        for (const zip::EntreeArchive& e : archive.Entrees()) {
            CoquilleDonnees.AvancerProgression();
            if (e.Dossier) continue;
            const Destination d = Classer(e.Nom);
            Sortie s;
            if (d.Extra) {
                s.Etape = etapeExtras->Chemin + "/" + std::to_string(sorties.size());
                s.Cible = donnees + "/" + d.Relatif;
                s.Dossier = donnees + "/" + d.Dossier;
                s.Extra = true;
            } else if (d.Document) {
                // staged beside the base, as its own files: the swap keeps them with it
                s.Etape = etapeBase.Chemin + "/" + std::to_string(sorties.size());
                s.Cible = documents + d.Relatif;
                s.Dossier = DossierDe(s.Cible);
            } else {
                s.Etape = etapeBase.Chemin + "/" + std::to_string(sorties.size());
                s.Cible = dossierBase + "/" + nomBase + d.ExtensionBase;
            }
            archive.Extraire(e, s.Etape, false);
            sorties.push_back(std::move(s));
        }
        // Everything came out whole and is on the disk: the folders, then the files, the base's
        // under its lock.
        zip::PousserDossier(etapeBase.Chemin);
        if (etapeExtras) zip::PousserDossier(etapeExtras->Chemin);
        std::vector<std::string> dossiers;
        for (const Sortie& s : sorties)
            if (!s.Dossier.empty() && std::find(dossiers.begin(), dossiers.end(), s.Dossier) == dossiers.end())
                dossiers.push_back(s.Dossier);
        TVerrouFichier verrou;
        if (verrou.Prendre(CheminVerrou(cible)) != ResultatVerrou::Pris) {
            MessageArchivesBase(TraduireCle("TvlFichierLeFichier") + " " + cible + " " + TraduireCle("TvlFichierEnCoursDUtilisation"));
            return false;
        }
        // an earlier restore of this base cut short is undone first: its journal would otherwise be
        // replaced by this one
        const std::string journal = CheminJournalRestauration(dossierBase + "/" + nomBase + ".TVL");
        if (!ReprendreSousVerrou(journal)) {
            MessageArchivesBase(TraduireCle("TvlFichierRestaurationInterrompue"));
            return false;
        }
        // and a save of the base in place cut short is settled, or its marker would later finish it
        // over the restored files
        if (ReprendreEnregistrementInterrompu(cible) == RepriseEnregistrement::Echec) {
            MessageArchivesBase(TraduireCle("TvlFichierRepriseImpossible"));
            return false;
        }
        JournalRestauration j;
        std::vector<std::string> cibles;
        auto ecarter = [&](const std::string& c, const std::string& etape) {
            return ExisteExactement(c) ? etape + "/a" + std::to_string(j.Deplacements.size()) : std::string();
        };
        // of two entries with one place, the later one is kept, as if each had been written over the other
        for (auto s = sorties.rbegin(); s != sorties.rend(); ++s) {
            if (std::find(cibles.begin(), cibles.end(), s->Cible) != cibles.end()) continue;
            cibles.push_back(s->Cible);
            j.Deplacements.push_back({s->Cible, ecarter(s->Cible, s->Extra ? etapeExtras->Chemin : etapeBase.Chemin), s->Etape});
        }
        std::reverse(j.Deplacements.begin(), j.Deplacements.end());
        // the files of the base in place that the archive does not hold go too: none of them stays
        // beside the restored ones. Its documents stay: an archive taken without them, or without
        // the latest, leaves the base the stored copies its records may name.
        for (const zip::FichierAAjouter& f : FichiersArchive(dossierBase + "/" + nomBase + ".TVL", {}, 0))
            if (std::find(cibles.begin(), cibles.end(), f.Chemin) == cibles.end())
                j.Deplacements.push_back({f.Chemin, ecarter(f.Chemin, etapeBase.Chemin), {}});
        j.Dossiers = {etapeBase.Chemin};
        if (etapeExtras) j.Dossiers.push_back(etapeExtras->Chemin);
        bool journalReste = false;
        const auto confier = [&] {
            etapeBase.Confier();
            if (etapeExtras) etapeExtras->Confier();
        };
        if (!Permuter(journal, j, dossiers, journalReste, confier)) {
            if (journalReste) {
                // what the old base needs to be put back is in the staging folders
                etapeBase.Garder();
                if (etapeExtras) etapeExtras->Garder();
            }
            return false;
        }
        verrou.Liberer();
        t.Resultat = cible;
        return true;
    } catch (const zip::ErreurZip& e) {
        MessageArchivesBase(TexteErreurZip(e));
        return false;
    }
}

// Without its main file an archive would restore no base: refused, said.
bool PrincipalPresent(const std::string& cheminBase) {
    if (FichierExiste(SansExtension(cheminBase) + ".TVL")) return true;
    MessageArchivesBase(TraduireCle("EcnZipBasePrincipalIntrouvable") + " " + cheminBase);
    return false;
}

bool Archiver() {
    TravailArchive& t = TravailArchivage;
    if (!PrincipalPresent(t.Base)) return false;
    std::string archive = t.Archive;
    if (Majuscules(ExtensionArchivesBase(archive)) != ".ZIP") archive += ".zip";
    const uint16_t id = IdentifiantPour(t.Base);
    const std::string donnees = DossierDonnees(), ident = std::to_string(id);
    const auto fichiers = FichiersArchive(t.Base, t.Options, id);
    const int maximum = int(FichiersSous(donnees + "/PHOTO/" + ident + "/ELEVES", false).size()) + 150 +
                        int(FichiersSous(donnees + "/PHOTO/" + ident + "/ENSEIGNANTS", false).size()) +
                        int(FichiersSous(donnees + "/Courrier", false).size());
    CoquilleDonnees.MontrerProgression(TraduireCle("EcnZipCompactageBaseCours"), maximum);
    struct Fin {
        ~Fin() { CoquilleDonnees.CacherProgression(); }
    } fin;
    int pas = 0;
    try {
        zip::EcrireArchive(archive, fichiers, [&](double fait) {
            for (const int voulu = int(fait * maximum); pas < voulu; ++pas) CoquilleDonnees.AvancerProgression();
        });
    } catch (const zip::ErreurZip& e) {
        MessageArchivesBase(TexteErreurZip(e));
        return false;
    }
    t.Archive = archive;
    return true;
}

} // namespace

std::string NomArchiveParDefaut(const std::string& cheminBase) {
    if (cheminBase.size() < 4) return cheminBase + ".zip";
    std::string ext;
    ExtensionEntreParentheses(cheminBase, ext);
    return cheminBase.substr(0, cheminBase.size() - 4) + ext + ".zip";
}

std::string NomBaseRestaureeParDefaut(const std::string& cheminArchive) {
    const std::string tronque = cheminArchive.size() >= 4 ? cheminArchive.substr(0, cheminArchive.size() - 4) : cheminArchive;
    return tronque + TraduireCle("EcnZipArchive") + "tvl";
}

void SousDossierPhoto(const std::string& nomEntree, std::string& sousDossier) {
    std::string n = zip::NormaliserNom(nomEntree);
    n = n.substr(0, n.find_last_of('/') + 1);
    for (const char* mot : {"PHOTO/", "ELEVES/", "ENSEIGNANTS/"})
        for (size_t p; (p = n.find(mot)) != std::string::npos;) n.erase(p, std::string(mot).size());
    sousDossier = n;
}

void ExtensionEntreParentheses(const std::string& nom, std::string& texte) {
    const std::string e = ExtensionArchivesBase(nom);
    texte = "(" + (e.empty() ? std::string() : e.substr(1)) + ")";
}

bool ChoisirBaseDecompactee(const std::string& cheminArchive) {
    TravailArchivage.ArchiveALire = cheminArchive;
    const auto choix = CoquilleDonnees.ChoisirEnregistrement(TraduireCle("EcnZipChoixRepDecompacterArchive"), DossierDe(cheminArchive),
                                                              TraduireCle("EcnZipFichiersTavelin") + " (*.TVL)|*.TVL",
                                                              NomBaseRestaureeParDefaut(cheminArchive));
    if (!choix) {
        TravailArchivage.Resultat.clear();
        return false;
    }
    TravailArchivage.BaseRestauree = *choix;
    return true;
}

bool ChoisirFichiersArchive(int mode, bool baseChargee) {
    const TFichier* e = EntreeCourante();
    const std::string dossier = e ? e->Repertoire() : std::string();
    if (mode == 0) {
        const auto archive = CoquilleDonnees.ChoisirFichier(TraduireCle("EcnZipChoixUneArchiveRecuperer"), dossier,
                                                             TraduireCle("EcnZipFichiersArchives") + " (*.ZIP)|*.ZIP");
        if (!archive) {
            TravailArchivage.Resultat.clear();
            return false;
        }
        return ChoisirBaseDecompactee(*archive);
    }
    const auto base = CoquilleDonnees.ChoisirFichier(TraduireCle("EcnZipChoixBaseArchiver"), dossier,
                                                      TraduireCle("EcnZipFichiersTavelin") + " (*.TVL)|*.TVL");
    if (!base) return false;
    if (!baseChargee && e && NomFichierDe(*base) == e->NomFichier() && e->Modifie() &&
        ControlesDonnees.DemanderConfirmation(TraduireCle("EcnZipDesirezEnregistrerBase")))
        EnregistrerBase(0);
    const auto nom = CoquilleDonnees.ChoisirNomArchive(TraduireCle("EcnZipAbCompacterLaBase"), DossierDe(*base),
                                                        TraduireCle("EcnZipFichiersArchives") + " (*.ZIP)|*.ZIP", NomArchiveParDefaut(*base));
    if (!nom) return false;
    std::string chemin = *base;
    chemin.erase(0, chemin.find_first_not_of(' '));
    TravailArchivage.Base = chemin;
    TravailArchivage.Archive = nom->Chemin;
    TravailArchivage.Options = nom->Options;
    // The archive already there is replaced only once the new one is complete.
    if (ExisteFichier(nom->Chemin) &&
        !ControlesDonnees.DemanderConfirmation(TraduireCle("EcnZipLeFichier") + " " + nom->Chemin + " " + TraduireCle("EcnZipEstPresent") +
                                              " " + TraduireCle("EcnZipSurDisqueDesirezEcraser")))
        return false;
    return true;
}

bool ExecuterArchivage(int mode) { return mode == 0 ? Restaurer() : Archiver(); }

std::string CheminJournalRestauration(const std::string& cheminBase) {
    return DossierOuPoint(cheminBase) + "/" + SansExtension(NomFichierDe(cheminBase)) + ".RESTAU";
}

bool ReprendreRestaurationInterrompue(const std::string& cheminBase) {
    const std::string chemin = CheminAbsolu(AvecExtension(cheminBase, ".TVL"));
    const std::string journal = CheminJournalRestauration(chemin);
    // after the journal, which removes the folders it names: a restore killed before its journal
    // was in place left its own
    const auto balayer = [&] {
        OterEtapesAbandonnees(DossierOuPoint(chemin));
        OterEtapesAbandonnees(DossierDonnees());
        return true;
    };
    if (!ExisteExactement(journal) && !ExisteExactement(journal + ".enr")) return balayer();
    TVerrouFichier verrou;
    if (verrou.Prendre(CheminVerrou(chemin)) != ResultatVerrou::Pris) {
        MessageArchivesBase(TraduireCle("TvlFichierLaBase") + " " + chemin + " " + TraduireCle("TvlFichierEnCoursDUtilisation"));
        return false;
    }
    if (ReprendreSousVerrou(journal)) return balayer();
    MessageArchivesBase(TraduireCle("TvlFichierRestaurationInterrompue"));
    return false;
}

bool CompacterBaseSeule(const std::string& cheminBase, const std::string& archive, const std::string& titre) {
    if (!PrincipalPresent(cheminBase)) return false;
    const auto fichiers = FichiersArchive(cheminBase, {}, 0);
    CoquilleDonnees.MontrerProgression(titre, 100);
    struct Fin {
        ~Fin() { CoquilleDonnees.CacherProgression(); }
    } fin;
    int pas = 0;
    try {
        zip::EcrireArchive(archive, fichiers, [&](double fait) {
            for (const int voulu = int(fait * 100); pas < voulu; ++pas) CoquilleDonnees.AvancerProgression();
        });
    } catch (const zip::ErreurZip& e) {
        MessageArchivesBase(TexteErreurZip(e));
        return false;
    }
    return true;
}

bool TraiterArchiveBase(int mode, bool baseChargee) {
    TravailArchivage.Resultat.clear();
    const bool ok = ChoisirFichiersArchive(mode, baseChargee);
    if (ok) ExecuterArchivage(mode);
    return ok;
}

bool CompacterFichier(std::string& nomArchive, const std::string& fichier) {
    nomArchive = SansExtension(fichier) + ".zip";
    try {
        zip::EcrireArchive(nomArchive, {{fichier, NomFichierDe(fichier)}});
        return true;
    } catch (const zip::ErreurZip& e) {
        MessageArchivesBase(TexteErreurZip(e));
        return false;
    }
}

bool DecompacterFichierProfesseur(std::string& nom, const std::string& dossier) {
    if (ExtensionArchivesBase(nom) != ".zip") return true;
    try {
        zip::LecteurArchive archive(nom);
        archive.VerifierNoms();
        OterEtapesAbandonnees(dossier.empty() ? "." : dossier);
        DossierTemporaire etape(dossier.empty() ? "." : dossier);
        std::vector<std::pair<std::string, std::string>> sorties;
        for (const zip::EntreeArchive& e : archive.Entrees()) {
            if (e.Dossier) continue;
            const std::string t = etape.Chemin + "/" + std::to_string(sorties.size());
            archive.Extraire(e, t);
            sorties.push_back({t, dossier + "/" + e.Nom});
        }
        for (const auto& [t, c] : sorties) {
            std::error_code ec;
            fs::create_directories(SysArchivesBase(DossierDe(c)), ec);
            fs::rename(SysArchivesBase(t), SysArchivesBase(c), ec);
            if (ec) throw zip::ErreurZip(zip::CodeZip::Ecriture, c, ec.message());
        }
        if (!archive.Entrees().empty()) nom = archive.Entrees().front().Nom;
        return true;
    } catch (const zip::ErreurZip& e) {
        MessageArchivesBase(TexteErreurZip(e));
        return false;
    }
}

void InitialiserArchivesBase() {}

void FinaliserArchivesBase() {
    TravailArchivage = {};
}

} // namespace tvl
