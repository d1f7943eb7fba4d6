#include "basefile/ImportAutreBase.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/CorrespondancesIdents.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/FichierBase.h"
#include "basefile/FluxFichierBase.h"
#include "basefile/MessagesBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/FileLock.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"
#include "tables/DialoguesPourDonnees.h"

namespace tvl {

EnsembleTablesImport TablesSelectionneesImport;

// ---------------------------------------------------------------- the set

void EnsembleTablesImport::Ajouter(int n) {
    if (n >= 0 && n < kNombre) Octets[size_t(n) / 8] |= uint8_t(1u << (n % 8));
}

void EnsembleTablesImport::Retirer(int n) {
    if (n >= 0 && n < kNombre) Octets[size_t(n) / 8] &= uint8_t(~(1u << (n % 8)));
}

bool EnsembleTablesImport::Contient(int n) const { return n >= 0 && n < kNombre && (Octets[size_t(n) / 8] >> (n % 8) & 1u); }

bool EnsembleTablesImport::EstVide() const {
    return std::all_of(Octets.begin(), Octets.end(), [](uint8_t o) { return o == 0; });
}

void EnsembleTablesImport::Unir(const EnsembleTablesImport& e) {
    for (size_t i = 0; i < Octets.size(); ++i) Octets[i] |= e.Octets[i];
}

void EnsembleTablesImport::Soustraire(const EnsembleTablesImport& e) {
    for (size_t i = 0; i < Octets.size(); ++i) Octets[i] &= uint8_t(~e.Octets[i]);
}

bool ImportPartielEnCours() { return !TablesSelectionneesImport.EstVide(); }
bool EstTableNonSelectionnee(int n) { return ImportPartielEnCours() && !TablesSelectionneesImport.Contient(n); }
bool EstTableSelectionnee(int n) { return ImportPartielEnCours() && TablesSelectionneesImport.Contient(n); }

namespace {
EnsembleTablesImport Ensemble(std::initializer_list<int> numeros) {
    EnsembleTablesImport e;
    for (int n : numeros) e.Ajouter(n);
    return e;
}
} // namespace

void InitialiserTablesImportOrientation(EnsembleTablesImport& e) {
    e = Ensemble({3, 73, 74, 75, 76, 77, 79, 80, 81, 83, 84, 85, 86, 87});
}

void InitialiserTablesImportAbsences(EnsembleTablesImport& e) {
    e = Ensemble({16, 36, 55, 57, 58, 59, 60, 61, 63, 65, 94, 97, 101, 107});
}

EnsembleTablesImport TablesDuGroupe(GroupeImport g) {
    EnsembleTablesImport e;
    switch (g) {
    case GroupeImport::Orientation: InitialiserTablesImportOrientation(e); break;
    case GroupeImport::Bulletin: e = Ensemble({6}); break;
    case GroupeImport::MotifAbsence: e = Ensemble({60, 63}); break;
    case GroupeImport::Appreciations: e = Ensemble({103, 104}); break;
    case GroupeImport::MotifPunitionSanction: e = Ensemble({120}); break;
    case GroupeImport::InternetAliment: e = Ensemble({129}); break;
    case GroupeImport::SMSType: e = Ensemble({58}); break;
    }
    return e;
}

// ---------------------------------------------------------------- reading a source

namespace {

// The file key and the ident at the head of every memory record.
uint32_t IdentEnregistrement(const void* m) {
    uint32_t ident;
    std::memcpy(&ident, static_cast<const uint8_t*>(m) + 4, 4);
    return ident;
}
void EffacerCleFichier(void* m) { std::memset(m, 0, 4); }

// While a source is read into the spare slot, the tables that were not asked for are dropped and
// those asked for are read as they stand (not matched into the open base); nullptr: every table.
bool LectureSourceEnCours = false;
const EnsembleTablesImport* TablesLues = nullptr;

// While the records of the source are applied to the open base: the idents of the source and
// those they took here, by table number.
bool ApplicationEnCours = false;
std::map<std::pair<int, uint32_t>, uint32_t> Correspondances;

int NumeroDuTag(const std::string& tag) {
    const TUniteTable* u = UniteParTag(tag);
    return u ? u->Description().NumeroTable : -1;
}

bool TraduireIdent(int numeroTable, uint32_t& ident) {
    const auto it = Correspondances.find({numeroTable, ident});
    if (it == Correspondances.end()) return false;
    ident = it->second;
    return true;
}

void InstallerCrochets() {
    FichierBaseDonnees.EstTableNonSelectionnee = [](int n) {
        if (LectureSourceEnCours) return TablesLues != nullptr && !TablesLues->Contient(n);
        return EstTableNonSelectionnee(n);
    };
    FichierBaseDonnees.EstTableSelectionnee = [](int n) { return !LectureSourceEnCours && EstTableSelectionnee(n); };
    // a teacher's marks file merged into the open base has its own map (basefile/CorrespondancesIdents)
    FichierBaseDonnees.AjouterCorrespondanceIdent = [](int n, uint32_t fichier, uint32_t base) {
        if (ApplicationEnCours && fichier != 0) Correspondances[{n, fichier}] = base;
        else if (!ApplicationEnCours) AjouterCorrespondanceIdent(n, fichier, base);
    };
    FichierBaseDonnees.CorrespondanceIdentExiste = [] { return ApplicationEnCours || CorrespondancesIdentsExistent(); };
    FichierBaseDonnees.TraduireIdentImporte = [](const std::string& tag, uint32_t& ident) {
        if (ApplicationEnCours) return TraduireIdent(NumeroDuTag(tag), ident);
        return TraduireIdentParCorrespondance(ident, NumeroDuTag(tag));
    };
}

std::string MessageEnUsageImportAutreBase(const std::string& chemin) {
    return "La base " + chemin + " est en cours d'utilisation : impossible de l'ouvrir !";
}

// The source's lock, when its file is there: read-only, so that nothing is created or changed
// beside the source; a holder's exclusive lock refuses it.
class TVerrouSource {
public:
    ~TVerrouSource() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Prendre(const std::string& cheminBase) {
        const std::string chemin = CheminReel(CheminVerrou(cheminBase));
        if (!FichierExiste(chemin)) return true;
        fd_ = win::OpenLocked(chemin, O_RDONLY | O_CLOEXEC, win::LockKind::Shared);
        return fd_ >= 0 || !win::IsSharingViolation(errno);
    }

private:
    int fd_ = -1;
};

// The source taken (its lock) and checked before anything is read from it; the refusal, if any,
// with its message. The older single-file format is accepted only where its reader is called.
std::optional<ResultatLectureSource> PrendreSource(TVerrouSource& verrou, const std::string& chemin, bool formatAncien,
                                                   int& code, std::string& message, bool sansVerrou = false) {
    if (!sansVerrou && !verrou.Prendre(chemin)) {
        message = MessageEnUsageImportAutreBase(chemin);
        return ResultatLectureSource::EnUsage;
    }
    int32_t manquants = 0;
    code = VerifierFichierBase(chemin, false, manquants);
    if (code == kBaseValide || (formatAncien && code == kFormatAncien)) return std::nullopt;
    message = TraduireCle(code == kVersionUlterieure ? "TvlConstVersionUlterieure"
                          : code == kFichierAbsent   ? "TvlConstCheminInvalide"
                                                     : "TvlConstFichierInvalide");
    return ResultatLectureSource::Endommagee;
}

// The reading flags of another base's read, put back as they were when it ends, however it ends.
class TDrapeauxLectureSource {
public:
    TDrapeauxLectureSource() {
        LectureSourceEnCours = true;
        LectureAutreBase = LectureDansBaseSecondaire = LectureSourceImport = true;
        EstImportPartiel = LectureFichierProfesseur = false;
    }
    ~TDrapeauxLectureSource() {
        LectureSourceEnCours = false;
        LectureAutreBase = autreBase_;
        LectureDansBaseSecondaire = secondaire_;
        LectureSourceImport = sourceImport_;
        EstImportPartiel = importPartiel_;
        LectureFichierProfesseur = professeur_;
        VersionFichierLu = version_;
    }
    TDrapeauxLectureSource(const TDrapeauxLectureSource&) = delete;
    TDrapeauxLectureSource& operator=(const TDrapeauxLectureSource&) = delete;

private:
    const VersionFichier version_ = VersionFichierLu;
    const bool autreBase_ = LectureAutreBase, secondaire_ = LectureDansBaseSecondaire, sourceImport_ = LectureSourceImport;
    const bool importPartiel_ = EstImportPartiel, professeur_ = LectureFichierProfesseur;
};

// The layout of a table's own file in the version read.
const DispositionDisque* DispositionFichierTable(const TUniteTable& u) {
    const DispositionDisque* trouvee = nullptr;
    for (const DispositionDisque& d : u.Description().Dispositions) {
        if (!d.FichierTable) continue;
        const VersionFichier& v = d.Depuis;
        if (!EstVersionFichierAnterieure(v.Majeure, v.Mineure, v.Revision, v.Construction)) trouvee = &d;
    }
    return trouvee && trouvee->Taille ? trouvee : nullptr;
}

std::optional<std::vector<uint8_t>> LireFichierEntier(const std::string& chemin) {
    std::ifstream f(win::NativePath(chemin), std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<uint8_t> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return std::nullopt;
    return octets;
}

TUniteTable* UniteDuNumero(int n) {
    TUniteTable* trouvee = nullptr;
    PourChaqueTable([&](TUniteTable& u) {
        if (!trouvee && u.Description().NumeroTable == n && !EstSubstitut(u)) trouvee = &u;
    });
    return trouvee;
}

} // namespace

int BaseSecondaireLibre() {
    for (int n = 1; n < kNombreBasesOuvertes; ++n)
        if (!TMultiFichier::EstCharge(&FichiersTVL, n)) return n;
    return -1;
}

namespace {
bool LireFichiersTablesSource(const std::string& chemin, const EnsembleTablesImport* tables, std::string& message);
} // namespace

namespace {
// Word 5 of the version block, which follows the single file's marker and its second word.
uint16_t IdentifiantFichierUnique(const std::string& chemin) {
    FluxFichierBase flux;
    uint8_t marque[4];
    if (!flux.Ouvrir(CheminReel(chemin), FluxFichierBase::Mode::Lecture) || !flux.Lire(marque, 4)) return 0;
    return LireIdentifiantBaseFichier(flux);
}
} // namespace

TBaseSource::TBaseSource() : precedent_(NumeroBaseCourante) {}

TBaseSource::~TBaseSource() {
    if (numero_ >= 0) {
        NumeroBaseCourante = numero_;
        LibererTables();
        std::fill(std::begin(CompteursIdents[numero_]), std::end(CompteursIdents[numero_]), 0u);
        std::fill(std::begin(NombresEnregistrements[numero_]), std::end(NombresEnregistrements[numero_]), 0);
    }
    NumeroBaseCourante = precedent_;
}

bool TBaseSource::LireFichiersTables(const std::string& chemin, const EnsembleTablesImport* tables) {
    return LireFichiersTablesSource(chemin, tables, Message);
}

namespace {

// Reads the main file's header and the files of the tables wanted (every table: nullptr) into the
// current slot, whose tables are defined and empty; the reason of a refusal goes to message.
bool LireFichiersTablesSource(const std::string& chemin, const EnsembleTablesImport* tables, std::string& Message) {
    const auto principal = LireFichierEntier(CheminReel(chemin));
    if (!principal || principal->size() < 64) {
        Message = TraduireCle("TvlConstFichierInvalide");
        return false;
    }
    // the header gives the slot the source's parameters (its school year) and the version read
    try {
        FluxBaseMemoire flux(*principal);
        if (!LireEnteteFichierPrincipal(flux)) {
            Message = TraduireCle("TvlConstVersionUlterieure");
            return false;
        }
    } catch (const EFinEntete&) {
        Message = TraduireCle("TvlConstFichierInvalide");
        return false;
    }
    std::vector<TUniteTable*> unites;
    if (tables) {
        for (int n = 0; n < EnsembleTablesImport::kNombre; ++n)
            if (tables->Contient(n))
                if (TUniteTable* u = UniteDuNumero(n)) unites.push_back(u);
    } else {
        PourChaqueTable([&](TUniteTable& u) { unites.push_back(&u); });
    }
    for (TUniteTable* u : unites) {
        const DescriptionTable& d = u->Description();
        const VersionFichier& a = d.Apparition;
        if (!tables && EstVersionFichierAnterieure(a.Majeure, a.Mineure, a.Revision, a.Construction)) continue;
        const DispositionDisque* disposition = DispositionFichierTable(*u);
        const std::string fichier = CheminReel(CheminAvecTag(chemin, disposition && disposition->Tag ? disposition->Tag : d.Tag));
        const std::string nom = NomFichierDe(fichier);
        if (!disposition) {
            // a table this program keeps without knowing its records is left out of a whole read
            if (!tables) continue;
            Message = TraduireCle("TvlImportDonneesD1AutreBaseFichierTableEndommage") + " " + nom;
            return false;
        }
        const auto octets = FichierExiste(fichier) ? LireFichierEntier(fichier) : std::nullopt;
        if (!octets) {
            // a whole read takes a table without a file for an empty one; an import needs the file
            if (!tables && !FichierExiste(fichier)) continue;
            Message = TraduireCle("TvlImportDonneesD1AutreBaseFichierTableAbsent") + " " + nom;
            return false;
        }
        const size_t taille = disposition->Taille;
        // slot 0 is reserved and every record fills its whole slot: anything else lost data
        if (octets->size() < taille || octets->size() % taille != 0) {
            Message = TraduireCle("TvlImportDonneesD1AutreBaseFichierTableEndommage") + " " + nom;
            return false;
        }
        if (!disposition->Decoder) continue;
        std::vector<uint8_t> memoire(d.TailleMemoire);
        for (size_t p = taille; p < octets->size(); p += taille) {
            const uint8_t* disque = octets->data() + p;
            if (std::all_of(disque, disque + taille, [](uint8_t o) { return o == 0xFF; })) continue;
            u->InitialiserEnregistrement(memoire.data());
            DecodageDepuisFichierTable = true;
            OperationDecodee = kOperationCreation;
            disposition->Decoder(disque, memoire.data(), d);
            DecodageDepuisFichierTable = false;
            std::memcpy(u->Tampon(), memoire.data(), d.TailleMemoire);
            EffacerCleFichier(u->Tampon());
            StockageAjouterRecord(u->Table());
            if (StockageStatut != 1) {
                Message = TraduireCle("TvlImportDonneesD1AutreBaseFichierTableEndommage") + " " + nom;
                return false;
            }
        }
    }
    return true;
}

} // namespace

ResultatLectureSource TBaseSource::Lire(const std::string& chemin, const EnsembleTablesImport* tables, bool sansVerrou) {
    Message.clear();
    numero_ = BaseSecondaireLibre();
    if (numero_ < 0) {
        Message = TraduireCle("TvlImportDonneesD1AutreBaseAucunEmplacement");
        return ResultatLectureSource::SansPlace;
    }
    TVerrouSource verrou;
    int code = 0;
    if (const auto refus = PrendreSource(verrou, chemin, true, code, Message, sansVerrou)) return *refus;

    // What a read of another base may change of the process-wide state, put back afterwards.
    const ValeursEntete entete = Entete;
    const bool echec = EchecChargement, conversion = DrapeauConversion, majuscule = DrapeauMajuscule;
    const uint32_t identProfesseur = IdentProfesseurConnecte;

    NumeroBaseCourante = numero_;
    LibererTables();
    std::fill(std::begin(CompteursIdents[numero_]), std::end(CompteursIdents[numero_]), 0u);
    std::fill(std::begin(CompteursIdentsFichier[numero_]), std::end(CompteursIdentsFichier[numero_]), 0);
    DefinirTables();
    bool ok = false;
    {
        TDrapeauxLectureSource drapeaux;
        TablesLues = tables;
        try {
            ok = code == kFormatAncien ? LireFichierBase(chemin) : LireFichiersTables(chemin, tables);
        } catch (const EChargementBase&) {
            Message = TraduireCle("TvlImportDonneesD1AutreBaseFichierTableEndommage");
            ok = false;
        }
        TablesLues = nullptr;
    }
    EnteteSource = Entete;
    // the single file's loader keeps the open base's identifier while another base is read
    if (code == kFormatAncien) EnteteSource.IdentifiantBase = IdentifiantFichierUnique(chemin);
    Entete = entete;
    EchecChargement = echec;
    DrapeauConversion = conversion;
    DrapeauMajuscule = majuscule;
    IdentProfesseurConnecte = identProfesseur;
    NumeroBaseCourante = precedent_;
    return ok ? ResultatLectureSource::Lue : ResultatLectureSource::Endommagee;
}

ResultatLectureSource LireBaseEnMemoire(const std::string& chemin, std::string& message) {
    message.clear();
    TVerrouSource verrou;
    int code = 0;
    if (const auto refus = PrendreSource(verrou, chemin, false, code, message)) return *refus;
    // What a read may change of the process-wide state: the version and the flags go back in every
    // case, the header values and the slot's parameters only when the read fails.
    const ValeursEntete entete = Entete;
    const ParametresBase parametres = ParametresBaseCourante();
    const int numero = NumeroBaseCourante;
    auto viderEmplacement = [numero] {
        LibererTables();
        std::fill(std::begin(CompteursIdents[numero]), std::end(CompteursIdents[numero]), 0u);
        std::fill(std::begin(CompteursIdentsFichier[numero]), std::end(CompteursIdentsFichier[numero]), 0);
        std::fill(std::begin(NombresEnregistrements[numero]), std::end(NombresEnregistrements[numero]), 0);
    };
    viderEmplacement();
    // what the file does not hold keeps the defaults, not the values of the base closed before it
    ParametresBaseParDefaut();
    DefinirTables();
    TablesLues = nullptr;
    bool ok = false;
    {
        TDrapeauxLectureSource drapeaux;
        try {
            ok = LireFichiersTablesSource(chemin, nullptr, message);
        } catch (const EChargementBase&) {
            message = TraduireCle("TvlImportDonneesD1AutreBaseFichierTableEndommage");
            ok = false;
        }
    }
    NumeroBaseCourante = numero;
    if (!ok) {
        viderEmplacement();
        Entete = entete;
        ParametresBaseCourante() = parametres;
        return ResultatLectureSource::Endommagee;
    }
    // the records keep their idents: each counter is at least the highest one read
    PourChaqueTable([](TUniteTable& u) {
        if (u.Table()) u.AjusterDernierIdent();
    });
    return ResultatLectureSource::Lue;
}

// ---------------------------------------------------------------- applying

namespace {

// Report key and history code of each table the import brings.
struct TableImportee {
    int Numero;
    const char* CleRapport;
    const char* Historique;
};
constexpr TableImportee kTablesImportees[] = {
    {3, nullptr, nullptr},
    {6, "TvlImportDonneesD1AutreBaseBulletinsImport", "66"},
    {58, "TvlImportDonneesD1AutreBaseSMSTypeVSImport", "1111"},
    {60, "TvlImportDonneesD1AutreBaseMotifsAbsencesImport", "1010"},
    {63, "TvlImportDonneesD1AutreBaseMotifsRetardsImport", nullptr},
    {73, "TvlImportDonneesD1AutreBaseOrientationsImport", "99"},
    {74, "TvlImportDonneesD1AutreBaseNaturesImport", nullptr},
    {75, nullptr, nullptr},
    {76, "TvlImportDonneesD1AutreBaseSecteurDActiviteImport", nullptr},
    {77, "TvlImportDonneesD1AutreBaseSpecialitesImport", nullptr},
    {79, "TvlImportDonneesD1AutreBaseOptionsImport", nullptr},
    {80, "TvlImportDonneesD1AutreBaseZonesImport", nullptr},
    {81, "TvlImportDonneesD1AutreBaseEtablissementAccueilsImport", nullptr},
    {83, "TvlImportDonneesD1AutreBaseLV1sImport", nullptr},
    {84, nullptr, nullptr},
    {85, nullptr, nullptr},
    {86, nullptr, nullptr},
    {87, nullptr, nullptr},
    {103, "TvlImportDonneesD1AutreBaseFamilleGeneriquesImport", nullptr},
    {104, "TvlImportDonneesD1AutreBaseAppreciationGeneriquesImport", "1111"},
    {120, "TvlImportDonneesD1AutreBaseMotifPunitionSanctionVSImport", "1111"},
    {129, "TvlImportDonneesD1AutreBaseInternetAlimentImport", "1111"},
};

// The records of the source's table as this version writes them, in Ident order.
std::vector<std::vector<uint8_t>> ImagesSource(TUniteTable& u, int source) {
    const int garde = NumeroBaseCourante;
    NumeroBaseCourante = source;
    const DescriptionTable& d = u.Description();
    std::vector<std::vector<uint8_t>> images;
    if (u.Table())
        u.Parcourir(1, [&] {
            std::vector<uint8_t> disque(d.TailleDisque, 0);
            d.Coder(u.Tampon(), disque.data(), d);
            images.push_back(std::move(disque));
            return false;
        });
    NumeroBaseCourante = garde;
    return images;
}

bool ExtremitesVenues(const DeclarationImport& declaration, const std::vector<uint8_t>& memoire) {
    for (uint32_t decalage : declaration.Extremites)
        if (decalage + 4 > memoire.size() || LireU32(memoire.data() + decalage) == 0) return false;
    return true;
}

// Brings the records of one table of the source into the open base (the current slot).
// parCle: the single-file rule, where a record is only ever added and nothing is paired.
void AppliquerTable(TUniteTable& u, const DeclarationImport& declaration, int source, bool ancienFormat) {
    const DescriptionTable& d = u.Description();
    const auto images = ImagesSource(u, source);
    const DispositionDisque& courante = d.Dispositions.back();
    if (!courante.Decoder || !u.Table()) return;
    const uint32_t creation = declaration.CommandeCreation ? declaration.CommandeCreation : u.Commande(1, 0);
    const uint32_t modification = declaration.CommandeModification ? declaration.CommandeModification : u.Commande(2, 0);
    const bool apparier = declaration.Apparier && !ancienFormat;
    std::vector<uint8_t> lu(d.TailleMemoire);
    for (const auto& disque : images) {
        u.InitialiserEnregistrement(lu.data());
        courante.Decoder(disque.data(), lu.data(), d);
        const uint32_t identLu = IdentEnregistrement(lu.data());
        EffacerCleFichier(lu.data());
        if (declaration.Ignorer && declaration.Ignorer(lu.data())) continue;
        if (!ExtremitesVenues(declaration, lu)) continue;
        bool trouve = false;
        if (declaration.Trouver) {
            trouve = declaration.Trouver(lu.data());
        } else if (declaration.IndexCle) {
            std::memcpy(u.Tampon(), lu.data(), d.TailleMemoire);
            trouve = u.Chercher(declaration.IndexCle);
        }
        if (trouve) {
            if (!declaration.Extremites.empty()) continue;
            if (declaration.Ecraser && !ancienFormat) u.Modifier(lu.data(), modification);
            if (apparier) Correspondances[{d.NumeroTable, identLu}] = IdentEnregistrement(u.Tampon());
            continue;
        }
        if (!declaration.CreerSiAbsent) continue;
        const bool ajoute = declaration.Ajouter ? declaration.Ajouter(lu.data()) : u.Creer(lu.data(), creation);
        if (ajoute && apparier) Correspondances[{d.NumeroTable, identLu}] = IdentEnregistrement(u.Tampon());
    }
}

void AjouterHistorique(const char* code) { AjouterInformationBase(0, code, double(Maintenant())); }

// Reads the source, then applies the chosen tables; the message to show ("" for none).
std::string Importer(const std::string& chemin, bool ancienFormat) {
    const EnsembleTablesImport& tables = TablesSelectionneesImport;
    if (tables.EstVide()) return ancienFormat ? std::string() : TraduireCle("TvlImportDonneesD1AutreBaseAucuneDonneeImportee");
    TBaseSource source;
    const ResultatLectureSource lecture = source.Lire(chemin, &tables);
    if (lecture != ResultatLectureSource::Lue) return source.Message;

    std::string rapport;
    std::vector<const char*> historique;
    Correspondances.clear();
    {
        const bool importPartiel = EstImportPartiel;
        const VersionFichier version = VersionFichierLu;
        EstImportPartiel = true;
        ApplicationEnCours = true;
        VersionFichierLu = kVersionFichierCourante;
        struct Fin {
            bool importPartiel;
            VersionFichier version;
            ~Fin() {
                ApplicationEnCours = false;
                EstImportPartiel = importPartiel;
                VersionFichierLu = version;
                Correspondances.clear();
            }
        } fin{importPartiel, version};
        TCrochetTable crochet;
        for (const TableImportee& t : kTablesImportees) {
            if (!tables.Contient(t.Numero)) continue;
            TUniteTable* u = nullptr;
            const DeclarationImport* declaration = ImportDeclare(t.Numero, &u);
            if (!declaration || !u->Table()) continue;
            const uint32_t avant = u->Compter();
            AppliquerTable(*u, *declaration, source.Numero(), ancienFormat);
            const uint32_t ajoutes = u->Compter() - avant;
            if (ajoutes > 0 && t.CleRapport) rapport += std::to_string(ajoutes) + " " + TraduireCle(t.CleRapport) + "\r\n";
            if (!ancienFormat && t.Historique) historique.push_back(t.Historique);
        }
    }
    if (ancienFormat) {
        if (tables.Contient(6)) historique.push_back("6");
        if (tables.Contient(73)) historique.push_back("9");
        if (tables.Contient(60)) historique.push_back("10");
        if (tables.Contient(104)) historique.push_back("11");
    }
    for (const char* code : historique) AjouterHistorique(code);
    if (ancienFormat) return {};
    if (rapport.empty()) return TraduireCle("TvlImportDonneesD1AutreBaseAucuneDonneeImportee");
    return rapport + "  " + TraduireCle("TvlImportDonneesD1AutreBaseImportesImport");
}

} // namespace

std::string ImporterDonneesAutreBaseRapport(const std::string& chemin) {
    std::string message;
    SauverPositionsTables();
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlImportDonneesD1AutreBaseImport"), [&] {
        TraiterFichierBase(
            chemin, [&](const std::string& p) { message = Importer(p, true); },
            [&](const std::string& p) { message = Importer(p, false); }, false);
    });
    RestaurerPositionsTables();
    DialoguesDonnees.ActualiserVueCourante();
    return message;
}

void ImporterDonneesAutreBase(const std::string& chemin) {
    const std::string message = ImporterDonneesAutreBaseRapport(chemin);
    if (!message.empty()) AfficherMessageBase(message);
}

void InitialiserImportAutreBase() {
    TablesSelectionneesImport.Vider();
    LectureSourceEnCours = ApplicationEnCours = false;
    TablesLues = nullptr;
    Correspondances.clear();
    InstallerCrochets();
}

void FinaliserImportAutreBase() {
    TablesSelectionneesImport.Vider();
    Correspondances.clear();
}

} // namespace tvl
