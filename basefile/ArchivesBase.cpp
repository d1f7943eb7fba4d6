#include "basefile/ArchivesBase.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "basefile/CreationBase.h"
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
#include "recordstore/NetFile.h"
#include "tables/CatalogueTables.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace fs = std::filesystem;

TravailArchive TravailArchivage;

namespace {

fs::path Sys(const std::string& chemin) { return fs::path(win::NativePath(chemin)); }
std::string Prog(const fs::path& p) { return win::ProgramPath(p.string()).value_or(p.string()); }

std::string Majuscules(std::string t) {
    for (char& c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

bool ExisteFichier(const std::string& chemin) {
    std::error_code ec;
    return fs::is_regular_file(Sys(chemin), ec);
}

bool ExisteDossier(const std::string& chemin) {
    std::error_code ec;
    return fs::is_directory(Sys(chemin), ec);
}

std::string Extension(const std::string& nom) {
    const auto barre = nom.find_last_of('/');
    const auto point = nom.rfind('.');
    return point == std::string::npos || (barre != std::string::npos && point < barre) ? std::string() : nom.substr(point);
}

std::string SansExtension(const std::string& nom) { return nom.substr(0, nom.size() - Extension(nom).size()); }

// Every file under the folder, with its path relative to it, sub-folders included, in name order.
std::vector<std::string> FichiersSous(const std::string& dossier, bool recursif, const std::string& extension = {}) {
    std::vector<std::string> r;
    std::error_code ec;
    const fs::path racine = Sys(dossier);
    if (recursif) {
        for (auto it = fs::recursive_directory_iterator(racine, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) r.push_back(Prog(fs::relative(it->path(), racine, ec)));
    } else {
        for (auto it = fs::directory_iterator(racine, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec) && (extension.empty() || Extension(Prog(it->path().filename())) == extension))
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

void Message(const std::string& texte, const std::string& titre = {}) { ControlesDonnees.AfficherMessage(texte, titre); }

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
        const std::string ext = Extension(n);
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
    if (options[3]) arbre("DocJoint/" + ident + "/");
    return f;
}

// Where an entry goes, relative to the data folder (extras) or as an extension of the base (its
// own files). Classed by the first folder of its name.
struct Destination {
    bool Extra = false;
    std::string Relatif;  // extras: the path under the data folder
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
        if (!eleves && !enseignants && Extension(fichier) == ".jpg") {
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
        d.Extra = true;
        d.Relatif = nom;
        d.Dossier = nom.substr(0, nom.find_last_of('/') + 1);
    } else {
        d.ExtensionBase = Extension(fichier);
    }
    return d;
}

// A folder of our own beside where its files go, removed with what it holds.
struct DossierTemporaire {
    std::string Chemin;
    explicit DossierTemporaire(const std::string& parent) {
        for (int i = 0;; ++i) {
            Chemin = parent + "/.restauration" + std::to_string(i);
            std::error_code ec;
            if (fs::create_directory(Sys(Chemin), ec)) break;
            if (ec && !fs::exists(Sys(Chemin))) {
                Chemin.clear();
                break;
            }
        }
    }
    ~DossierTemporaire() {
        std::error_code ec;
        if (!Chemin.empty()) fs::remove_all(Sys(Chemin), ec);
    }
};

bool Restaurer() {
    TravailArchive& t = TravailArchivage;
    const std::string cible = t.BaseRestauree;
    const std::string dossierBase = DossierDe(cible).empty() ? "." : DossierDe(cible);
    const std::string nomBase = SansExtension(NomFichierDe(cible));
    const std::string donnees = DossierDonnees();
    try {
        zip::LecteurArchive archive(t.ArchiveALire);
        CoquilleDonnees.MontrerProgression(TraduireCle("EcnZipDecompactageBaseCours"), int(archive.Entrees().size()));
        struct Fin {
            ~Fin() { CoquilleDonnees.CacherProgression(); }
        } fin;
        // Every name first: a hostile archive writes nothing at all.
        archive.VerifierNoms();
        DossierTemporaire etapeBase(dossierBase), etapeExtras(donnees);
        if (etapeBase.Chemin.empty() || etapeExtras.Chemin.empty()) {
            Message(TraduireCle("EcnZipAbImpossibleDeCreerRep") + " " + (etapeBase.Chemin.empty() ? dossierBase : donnees),
                    TraduireCle("EcnZipAbVerifiezConfigDossier"));
            return false;
        }
        struct Sortie {
            std::string Etape, Cible, Dossier;
        };
        std::vector<Sortie> sorties;
        for (const zip::EntreeArchive& e : archive.Entrees()) {
            CoquilleDonnees.AvancerProgression();
            if (e.Dossier) continue;
            const Destination d = Classer(e.Nom);
            Sortie s;
            if (d.Extra) {
                s.Etape = etapeExtras.Chemin + "/" + std::to_string(sorties.size());
                s.Cible = donnees + "/" + d.Relatif;
                s.Dossier = d.Dossier;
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
        zip::PousserDossier(etapeExtras.Chemin);
        for (const Sortie& s : sorties) {
            if (s.Dossier.empty()) continue;
            std::error_code ec;
            fs::create_directories(Sys(donnees + "/" + s.Dossier), ec);
            if (!ExisteDossier(donnees + "/" + s.Dossier)) {
                Message(TraduireCle("EcnZipAbImpossibleDeCreerRep") + " " + s.Dossier, TraduireCle("EcnZipAbVerifiezConfigDossier"));
                return false;
            }
        }
        TVerrouFichier verrou;
        if (verrou.Prendre(CheminVerrou(cible)) != ResultatVerrou::Pris) {
            Message(TraduireCle("TvlFichierLeFichier") + " " + cible + " " + TraduireCle("TvlFichierEnCoursDUtilisation"));
            return false;
        }
        for (const Sortie& s : sorties) {
            std::error_code ec;
            fs::rename(Sys(s.Etape), Sys(s.Cible), ec);
            if (ec) {
                Message(TraduireCle("EcnZipEcritureImpossible") + " " + s.Cible);
                return false;
            }
        }
        verrou.Liberer();
        t.Resultat = cible;
        return true;
    } catch (const zip::ErreurZip& e) {
        Message(TexteErreurZip(e));
        return false;
    }
}

// Without its main file an archive would restore no base: refused, said.
bool PrincipalPresent(const std::string& cheminBase) {
    if (FichierExiste(SansExtension(cheminBase) + ".TVL")) return true;
    Message(TraduireCle("EcnZipBasePrincipalIntrouvable") + " " + cheminBase);
    return false;
}

bool Archiver() {
    TravailArchive& t = TravailArchivage;
    if (!PrincipalPresent(t.Base)) return false;
    std::string archive = t.Archive;
    if (Majuscules(Extension(archive)) != ".ZIP") archive += ".zip";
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
        Message(TexteErreurZip(e));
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
    const std::string e = Extension(nom);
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
        Message(TexteErreurZip(e));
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
        Message(TexteErreurZip(e));
        return false;
    }
}

bool DecompacterFichierProfesseur(std::string& nom, const std::string& dossier) {
    if (Extension(nom) != ".zip") return true;
    try {
        zip::LecteurArchive archive(nom);
        archive.VerifierNoms();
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
            fs::create_directories(Sys(DossierDe(c)), ec);
            fs::rename(Sys(t), Sys(c), ec);
            if (ec) throw zip::ErreurZip(zip::CodeZip::Ecriture, c, ec.message());
        }
        if (!archive.Entrees().empty()) nom = archive.Entrees().front().Nom;
        return true;
    } catch (const zip::ErreurZip& e) {
        Message(TexteErreurZip(e));
        return false;
    }
}

void InitialiserArchivesBase() {}

void FinaliserArchivesBase() {
    TravailArchivage = {};
}

} // namespace tvl
