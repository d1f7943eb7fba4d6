#include "basefile/OuvertureBase.h"
#include "basefile/SauvegardesBase.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <tuple>
#include <unistd.h>

#include "basefile/ArchivesBase.h"
#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EngagementEnregistrement.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/FluxFichierBase.h"
#include "basefile/ImportAutreBase.h"
#include "basefile/NettoyageBase.h"
#include "basefile/VerrouBase.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "tables/services/TvlService.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"
#include "tables/TvlInformationBase.h"
#include "tables/UniteTable.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

bool ConsultationForceeBase = false;
uint8_t ModeAccesAvantConsultation = kAccesModification;
bool EnregistrementObligatoire = false;
bool MotDePasseALOuverture = false;
bool ConstructionDepuisAnneePrecedente = false;
VersionFichier VersionBaseOuverte;
bool FichiersTablesAnterieurs = false;
TMultiFichier FichiersTVL{kNombreBasesOuvertes};

uint32_t CompteurEnregistrements() { return Entete.Reglages[18]; }

// ---------------------------------------------------------------- list of open bases

TFichier* EntreeCourante() { return FichiersTVL.Entree(NumeroBaseCourante); }

bool AjouterBaseOuverte() {
    // the entry of a base number is the base's own: a new load replaces what was left there
    if (TFichier* e = EntreeCourante()) {
        e->SetCharge(false);
        e->Consulte = false;
        e->SetNomFichier({});
        e->SetRepertoire({});
        return true;
    }
    while (TMultiFichier::NombreBases(&FichiersTVL) <= uint32_t(NumeroBaseCourante))
        if (!TMultiFichier::AjouterBase(&FichiersTVL)) return false;
    return true;
}

void EnleverBaseOuverte() { TMultiFichier::EnleverBase(&FichiersTVL, NumeroBaseCourante); }

std::string NomFichierDe(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

std::string DossierDe(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return {};
    return barre == 0 ? std::string("/") : chemin.substr(0, barre);
}

void NommerEntreeCourante(const std::string& chemin) {
    if (TFichier* e = EntreeCourante()) {
        e->SetNomFichier(NomFichierDe(chemin));
        e->SetRepertoire(DossierDe(chemin));
    }
}

bool BaseChargee() {
    const TFichier* e = EntreeCourante();
    return e && e->Charge();
}

bool BaseModifiee() {
    const TFichier* e = EntreeCourante();
    return e && e->Modifie();
}

namespace {
bool modificationsEcrites = false;
} // namespace

void MarquerBaseNonModifiee() {
    if (TFichier* e = EntreeCourante()) e->SetModifie(false);
    modificationsEcrites = false;
    FichierSauvegarde.SetModifie(false);
}

bool ModificationsEcritesDepuisEnregistrement() { return modificationsEcrites && BaseChargee(); }

std::string AvecExtension(const std::string& chemin, const std::string& extension) {
    const auto barre = chemin.rfind('/');
    const auto point = chemin.rfind('.');
    const bool aExtension = point != std::string::npos && (barre == std::string::npos || point > barre);
    return (aExtension ? chemin.substr(0, point) : chemin) + extension;
}

namespace {

void MessageOuvertureBase(const std::string& texte) { CoquilleDonnees.AfficherMessage(texte, {}); }

// The base was given up: the layer frees its registry and follows no file.
void QuitterFichiers() {
    LibererTablesBasePrincipale();
    ReseauLibererRegistre();
}

// The main file at the path holds a version before 9.0.1.0 (its first three words).
bool FichierPrincipalAnterieur(const std::string& chemin) {
    const int fd = ::open(win::NativePath(CheminReel(chemin)).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    uint8_t octets[6] = {};
    const ssize_t lus = ::pread(fd, octets, sizeof octets, 0);
    ::close(fd);
    if (lus < 6) return false;
    return std::make_tuple(LireU16(octets), LireU16(octets + 2), LireU16(octets + 4)) < std::make_tuple(9, 0, 1);
}

} // namespace

// ---------------------------------------------------------------- checking

int VerifierFichierBase(const std::string& chemin, bool approfondi, int32_t& manquants) {
    manquants = 0;
    const std::string reel = CheminReel(chemin);
    if (!FichierExiste(reel)) return kFichierAbsent;
    const int fd = ::open(win::NativePath(reel).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return kFichierIllisible;
    uint8_t octets[68] = {};
    const ssize_t lus = ::pread(fd, octets, sizeof octets, 0);
    ::close(fd);
    if (lus < 2) return kPremierMotIllisible;
    const uint16_t premier = LireU16(octets);
    if (premier == 0xFFFF) return kFormatAncien;
    if (premier == 0) return kPremierMotNul;
    if (lus < 64) return kPremierMotIllisible;
    VersionFichier v;
    v.Majeure = LireU16(octets);
    v.Mineure = LireU16(octets + 2);
    v.Revision = LireU16(octets + 4);
    v.Construction = 0;
    const auto cle = [](const VersionFichier& x) { return (uint64_t(x.Majeure) << 32) | (uint64_t(x.Mineure) << 16) | x.Revision; };
    if (cle(v) > cle({9, 0, 1, 0})) return kVersionUlterieure;
    if (!approfondi || cle(v) < cle({9, 0, 0, 0})) return kBaseValide;
    VersionFichierLu = v;
    if (lus < 68) return kBaseValide;
    const int32_t annonces = static_cast<int32_t>(LireU32(octets + 64));
    if (annonces == 0) return kBaseValide;
    // never more than this program's tables: a base written by a program with a longer list
    // would otherwise always look incomplete
    const int32_t attendus = std::min(annonces, NombreFichiersTables());
    manquants = std::max(0, attendus - CompterFichiersTablesPresents(reel));
    return manquants > 0 ? kFichiersTablesManquants : kBaseValide;
}

namespace {

bool ConfirmerFichiersManquants(int32_t manquants) {
    std::string texte = TraduireCle("TvlPreferenceFichiersmanquants");
    const auto s = texte.find("%s");
    if (s != std::string::npos) texte.replace(s, 2, std::to_string(manquants));
    return CoquilleDonnees.DemanderOuiNon(texte, TraduireCle("TvlPreferenceBaseTavelinIncomplete"));
}

const char* CleRefus(int code) {
    switch (code) {
    case kFichierIllisible: return "TvlConstAccesFichierImpossible";
    case kPremierMotIllisible: return "TvlConstFichierInvalide";
    case kFichierAbsent: return "TvlConstCheminInvalide";
    case kPremierMotNul: return "TvlConstAccesFichierAltere";
    case kVersionUlterieure: return "TvlConstVersionUlterieure";
    default: return nullptr;
    }
}

} // namespace

void TraiterFichierBase(const std::string& chemin, const std::function<void(const std::string&)>& lecteurAncien,
                        const std::function<void(const std::string&)>& lecteurCourant, bool approfondi) {
    if (!ReprendreRestaurationInterrompue(chemin)) return;
    int32_t manquants = 0;
    const int code = VerifierFichierBase(chemin, approfondi, manquants);
    if (code == kFormatAncien) {
        if (lecteurAncien) lecteurAncien(chemin);
    } else if (code == kBaseValide || (code == kFichiersTablesManquants && ConfirmerFichiersManquants(manquants))) {
        if (lecteurCourant) lecteurCourant(chemin);
    } else if (const char* cle = CleRefus(code)) {
        MessageOuvertureBase(TraduireCle(cle));
    }
}

// ---------------------------------------------------------------- opening

bool OuvrirBase(const std::string& chemin, bool construction) {
    // a restore cut short leaves the base half old, half restored until it is undone
    if (!ReprendreRestaurationInterrompue(chemin)) return false;
    int32_t manquants = 0;
    const int code = VerifierFichierBase(chemin, true, manquants);
    switch (code) {
    case kFormatAncien:
        if (ModeAcces == kAccesConsultation) MessageOuvertureBase(TraduireCle("TvlConstLectureFichier4ImpossibleAvecConsult"));
        else ConvertirBaseAncienFormat(chemin, false, construction);
        return false;
    case kFichiersTablesManquants:
        if (!ConfirmerFichiersManquants(manquants)) return false;
        [[fallthrough]];
    case kBaseValide: {
        // last year's base is read in memory and never written: the new year's goes elsewhere
        if (construction) return ConstruireDepuisBaseAnneePrecedente(chemin);
        if (!LireLaBase(chemin)) return false;
        const VersionFichier v = VersionBaseOuverte;
        auto avant = [&](uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
            return std::make_tuple(v.Majeure, v.Mineure, v.Revision, v.Construction) < std::make_tuple(a, b, c, d);
        };
        if (avant(9, 0, 1, 0)) {
            AjouterInformationBase(3, TexteVersion(v), HorlogeBase.Maintenant());
            // the converted base goes to a file of its own: the older one stays as it was
            if (!avant(5, 0, 0, 0) && avant(9, 0, 0, 0) && !construction)
                EnregistrerBaseSous(DonnerRepertoireBases(NomFichierDe(AvecExtension(CheminAbsolu(chemin), ".TVL"))));
        }
        return true;
    }
    case kPremierMotNul: return false;
    default:
        if (const char* cle = CleRefus(code)) MessageOuvertureBase(TraduireCle(cle));
        return false;
    }
}

namespace {

// Finishes or rolls back a save that a crash interrupted, under the base's update bracket (the
// saver holds it for its whole save). False when the base must not be read.
bool ReprendreEnregistrement(const std::string& chemin) {
    // Neither read nor written here, the header keeps the version of the base's files for the
    // connection, which declares the tables in its layouts.
    const bool modeFichiers = ModeFichiersParTable;
    ModeFichiersParTable = false;
    const bool ouvert = ReseauVerrouillerBase(true, 1);
    const RepriseEnregistrement r = ouvert ? ReprendreEnregistrementInterrompu(chemin) : RepriseEnregistrement::Echec;
    if (ouvert) ReseauDeverrouillerBase(false);
    ModeFichiersParTable = modeFichiers;
    if (!ouvert) return false;
    if (r == RepriseEnregistrement::Echec) {
        MessageOuvertureBase(TraduireCle("TvlFichierRepriseImpossible"));
        return false;
    }
    return true;
}

} // namespace

bool LireLaBase(const std::string& cheminDonne) {
    const std::string chemin = CheminAbsolu(AvecExtension(cheminDonne, ".TVL"));
    if (!FichierExiste(chemin)) {
        MessageOuvertureBase(TraduireCle("TvlFichierLeCheminDeLaBase") + " " + chemin + " " + TraduireCle("TvlFichierEstIncorrect"));
        return false;
    }
    if (!FermerBaseApresConfirmation()) return false;
    // the defaults below forget the teacher who worked on the base closed: he is asked again
    const bool professeurAvant = ProfesseurConnecte != 0;
    // what an older file does not hold keeps the defaults, not the values of the base read before
    if (NumeroBaseCourante == 0 && !LectureDansBaseSecondaire && !ConstructionDepuisAnneePrecedente) ParametresBaseParDefaut();
    EchecChargement = false;
    // A conversion asked with Shift; the header read by the connection adds that of an older base.
    ConversionEnCours = ControlesDonnees.MajusculeEnfoncee();
    BaseAnterieure = FichiersTablesAnterieurs = false;
    VersionBaseOuverte = kVersionFichierCourante;
    if (ModeAcces == kAccesModification) {
        const ResultatVerrou r = VerrouBase.Prendre(CheminVerrou(chemin));
        if (r == ResultatVerrou::EnUsage) {
            if (!LectureDansBaseSecondaire && !ConstructionDepuisAnneePrecedente) {
                if (!CoquilleDonnees.DemanderOuiNon(TraduireCle("TvlFichierBaseEnConsultation") + "\r\n" + TraduireCle("TvlFichierEccesQuEnModeConsultation"), {}))
                    return false;
                ConsultationForceeBase = true;
                ModeAccesAvantConsultation = ModeAcces;
                ModeAcces = kAccesConsultation;
            } else {
                MessageOuvertureBase(TraduireCle("TvlFichierLaBase") + " " + chemin + " " + TraduireCle("TvlFichierEnCoursDUtilisation") + "\r" +
                        TraduireCle(LectureDansBaseSecondaire || ConstructionDepuisAnneePrecedente ? "TvlFichierDonneesPasAccessibles"
                                                                                            : "TvlFichierImpossibleOuvrir"));
                return false;
            }
        } else if (r == ResultatVerrou::Echec) {
            MessageOuvertureBase(TraduireCle("TvlConstAccesFichierImpossible"));
            return false;
        }
    }
    auto echec = [&] {
        ReseauLectureSeule = false;
        SupprimerVerrouBase({});
        if (ConsultationForceeBase) {
            ModeAcces = ModeAccesAvantConsultation;
            ConsultationForceeBase = false;
        }
        return false;
    };
    ReseauInactif = false;
    ModeFichiersParTable = true;
    if (!ReseauPreparerFichiersBase(chemin, 0, false)) return echec();
    std::fill(std::begin(CompteursIdents[NumeroBaseCourante]), std::end(CompteursIdents[NumeroBaseCourante]), 0u);
    PreparerTablesBasePrincipale();
    CheminBase = chemin;
    const bool consultation = ModeAcces == kAccesConsultation;
    // a base whose files an older version wrote is converted, which a consultation cannot do
    if (consultation && FichierPrincipalAnterieur(chemin)) {
        MessageOuvertureBase(TraduireCle("TvlConstLectureFichier4ImpossibleAvecConsult"));
        QuitterFichiers();
        return echec();
    }
    // a consultation writes no file of the base, not even to finish another program's save
    if (!consultation && !ReprendreEnregistrement(chemin)) {
        QuitterFichiers();
        return echec();
    }
    if (professeurAvant) MotDePasseALOuverture = true;
    ReinitialiserReglagesBase();
    ReseauLectureSeule = consultation;
    // The tables are declared again once the header gave the version of their files; a base
    // whose files hold older layouts is loaded into memory and written only by a save.
    const bool connecte = ReseauConnecter(
        [](bool* mode) {
            DeclarerToutesLesTables();
            *mode = !FichiersTablesAnterieurs;
        },
        {});
    if (connecte) {
        // a consultation writes nothing: neither changes nor settings nor the header
        if (consultation) ModeFichiersParTable = false;
        if (CoquilleDonnees.AutoriserAccesBase(consultation)) {
            ReseauVerrouillerBase(true, 1);
            ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlFichierControle"), [] { ControlerBaseChargee(); });
            ReseauConsultationChoisie = consultation;
            InitialiserEtatBaseOuverte();
            CheminBase = chemin;
            AjouterBaseOuverte();
            EntreeCourante()->SetCharge(true);
            NommerEntreeCourante(chemin);
            EntreeCourante()->Consulte = consultation;
            CoquilleDonnees.AfficherNomBase(NomAffichageBase(NomFichierDe(chemin)));
            ReseauDeverrouillerBase(false);
            CoquilleDonnees.MemoriserBaseRecente(chemin);
            return true;
        }
        DechargerBase();
        CoquilleDonnees.MemoriserBaseRecente(chemin);
        return echec();
    }
    ReseauDeconnecter(nullptr);
    QuitterFichiers();
    return echec();
}

namespace {

// A file of the base as it was read, kept under its previous-version name: written beside, then
// renamed, so that a failure leaves any earlier copy whole.
bool GarderCommeLu(const std::string& fichier) {
    std::string ancien = fichier;
    NomFichierAncien(ancien);
    QFile source(win::ToQString(fichier));
    if (!source.exists()) return true;
    if (!PreparerDossierAncien(ancien) || !source.open(QIODevice::ReadOnly)) return false;
    QSaveFile copie(win::ToQString(ancien));
    if (!copie.open(QIODevice::WriteOnly)) return false;
    const QByteArray octets = source.readAll();
    return copie.write(octets) == octets.size() && copie.commit();
}

// Every file of the base as it was read, before the first record that a check removes from it.
bool GarderBaseCommeLue() {
    bool ok = GarderCommeLu(CheminAvecTag(CheminBase, ".TVL"));
    for (int32_t i = 1; i <= ReseauNombreTables(); ++i)
        if (const DescripteurTable* e = ReseauEntree(i); e && e->MemoireVersDisque) ok = GarderCommeLu(CheminAvecTag(CheminBase, e->Tag)) && ok;
    return ok;
}

// One line per table that lost records: the marks with their reason, the others by table.
std::string LigneSuppressions(const std::string& tag, uint32_t n) {
    const std::string nombre = std::to_string(n);
    if (tag == ".NOE") return FormaterTexte(TraduireCle(n == 1 ? "TvlVerifNoteSupprimee_S" : "TvlVerifNotesSupprimees_S"), {nombre});
    return FormaterTexte(TraduireCle("TvlVerifEnregistrementsSupprimes_SS"), {nombre, tag});
}

} // namespace

// The checks of a loaded base may remove records (a mark whose test is unknown...): with the
// journal writing each change to its file at once, the files are first kept as they were read,
// and what went is said. The default records' step runs before, uncounted: its passes remove what
// they no longer declare (a publication option of a deleted profile), which is no damage.
void ControlerBaseChargee() {
    RecalerCompteursIdents();
    CreerEnregistrementsParDefaut();
    std::map<std::string, uint32_t> supprimes;
    bool garde = false, gardeEchouee = false;
    const auto avantSuppression = [&](int32_t index) {
        if (const DescripteurTable* e = ReseauEntree(index)) ++supprimes[e->Tag];
        if (!garde && ReseauJournalActif() && !CheminBase.empty()) {
            garde = true;
            gardeEchouee = !GarderBaseCommeLue();
        }
    };
    const auto signaler = ReseauTables.Signaler;
    ReseauTables.Signaler = [&](uint8_t operation, int32_t index, uint32_t cle) {
        if (operation == kOperationSuppression) avantSuppression(index);
        signaler(operation, index, cle);
    };
    try {
        VerifierTablesChargees();
    } catch (...) {
        ReseauTables.Signaler = signaler;
        throw;
    }
    ReseauTables.Signaler = signaler;
    // a record refused at loading (its key held by one read before it) is in no memory: without
    // this its slot would stay taken in the file and the same record be refused at every opening
    for (int32_t i = 1; i <= ReseauNombreTables(); ++i)
        if (const DescripteurTable* e = ReseauEntree(i))
            for (const uint32_t slot : EnsembleSlots(e->Refuses)) {
                avantSuppression(i);
                ReseauLibererSlotRefuse(i, slot);
            }
    if (supprimes.empty()) return;
    std::string texte = TraduireCle("TvlVerifDonneesSupprimees");
    for (const auto& [tag, n] : supprimes) texte += "\n" + LigneSuppressions(tag, n);
    if (garde) texte += "\n" + TraduireCle(gardeEchouee ? "TvlVerifCopieImpossible" : "TvlVerifCopieGardee");
    MessageOuvertureBase(texte);
}

namespace {

// The same file, whatever the spelling of its path.
bool MemeFichier(const std::string& a, const std::string& b) {
    return CheminReel(CheminAbsolu(a)) == CheminReel(CheminAbsolu(b));
}

// The base read in memory from the file at path (no file of it open) is written under the name
// the user chooses, as the open base. A new year's base never takes its source's name: that would
// write over last year's base.
bool EnregistrerBaseLueSous(const std::string& chemin, bool sansDialogue, bool construction) {
    std::string cible = CheminAbsolu(AvecExtension(chemin, ".TVL"));
    if (!sansDialogue) {
        for (;;) {
            const auto choix = CoquilleDonnees.ChoisirFichierEnregistrement(TraduireCle("TvlFichierEnregistrerSous"), DonnerRepertoireBases(NomFichierDe(cible)),
                                                            NomFichierDe(cible));
            if (!choix) {
                AbandonnerBase();
                return false;
            }
            cible = CheminAbsolu(*choix);
            if (NomFichierDe(cible).find('.') == std::string::npos) cible += ".TVL";
            if (construction && (MemeFichier(cible, chemin) || MemeFichier(cible, AvecExtension(chemin, ".TVL")))) {
                MessageOuvertureBase(TraduireCle("TvlFichierConstructionAutreNom"));
                continue;
            }
            if (!FichierExiste(cible) ||
                CoquilleDonnees.DemanderOuiNon(TraduireCle("TvlFichierUnFichierNomme") + " " + NomFichierDe(cible) + " " + TraduireCle("TvlFichierExisteDeja2"), {}))
                break;
        }
    }
    // the old single file is kept beside as its backup copy, never overwritten in place
    int32_t manquants = 0;
    if (FichierExiste(cible) && VerifierFichierBase(cible, false, manquants) == kFormatAncien) {
        const std::string sauvegarde = AvecExtension(cible, ".TVL.bak");
        if (FichierExiste(sauvegarde)) SupprimerFichier(sauvegarde);
        if (!RenommerFichier(CheminReel(cible), sauvegarde)) {
            AbandonnerBase();
            return false;
        }
    } else if (FichierExiste(cible)) {
        ReseauSupprimerBase(cible);
    }
    if (VerrouBase.Prendre(CheminVerrou(cible)) != ResultatVerrou::Pris) {
        MessageOuvertureBase(TraduireCle("TvlFichierLaBase") + " " + cible + " " + TraduireCle("TvlFichierEnCoursDUtilisation"));
        AbandonnerBase();
        return false;
    }
    ReseauInactif = false;
    ModeFichiersParTable = true;
    DeclarerToutesLesTables();
    if (!ReseauPreparerFichiersBase(cible, 0, true) || !ReseauConnecter(nullptr, {})) {
        SupprimerVerrouBase({});
        AbandonnerBase();
        return false;
    }
    CheminBase = cible;
    if (!BaseChargee()) AjouterBaseOuverte();
    EntreeCourante()->SetCharge(true);
    NommerEntreeCourante(cible);
    EntreeCourante()->SetModifie(true);
    FichierSauvegarde.SetModifie(true);
    EnregistrerBase(0);
    CoquilleDonnees.MemoriserBaseRecente(cible);
    CoquilleDonnees.AfficherNomBase(NomAffichageBase(NomFichierDe(cible)));
    // the converted base keeps its archiving settings; its backups start again
    if (TTacheSauvegardeTavelin* t = TacheSauvegardeProgramme()) t->Reinitialiser();
    return true;
}

// The dialog of the new year's base, then its cleaning; False when the user gave it up.
bool NettoyerSiConfirme() {
    ConstructionDepuisAnneePrecedente = true;
    const bool confirme = AdministrationDonnees.ConstruireDepuisAnneePrecedente();
    ConstructionDepuisAnneePrecedente = false;
    if (confirme) NettoyerBase();
    return confirme;
}

} // namespace

bool ConvertirBaseAncienFormat(const std::string& chemin, bool sansDialogue, bool construction) {
    if (!FermerBaseApresConfirmation()) return false;
    ReseauInactif = true;
    // what an older file does not hold keeps the defaults, not the values of the base read before
    ParametresBaseParDefaut();
    EchecChargement = !LireFichierBase(chemin);
    // the old file's own lock, taken by its reader
    SupprimerVerrouBase({});
    if (!EchecChargement && !sansDialogue && !construction) AjouterInformationBase(3, TexteVersion(VersionFichierLu), HorlogeBase.Maintenant());
    if (!EchecChargement && construction && !NettoyerSiConfirme()) EchecChargement = true;
    if (EchecChargement) {
        AbandonnerBase();
        return false;
    }
    return EnregistrerBaseLueSous(chemin, sansDialogue, construction);
}

bool ConstruireDepuisBaseAnneePrecedente(const std::string& chemin) {
    if (!FermerBaseApresConfirmation()) return false;
    const bool inactif = ReseauInactif;
    ReseauInactif = true;
    std::string message;
    const ResultatLectureSource lu = LireBaseEnMemoire(CheminAbsolu(AvecExtension(chemin, ".TVL")), message);
    if (lu != ResultatLectureSource::Lue) {
        ReseauInactif = inactif;
        if (!message.empty()) MessageOuvertureBase(message);
        return false;
    }
    CheminBase.clear();
    AjouterBaseOuverte();
    EntreeCourante()->SetCharge(true);
    NommerEntreeCourante(CheminAbsolu(chemin));
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlFichierControle"), [] { ControlerBaseChargee(); });
    InitialiserEtatBaseOuverte();
    if (!NettoyerSiConfirme()) {
        AbandonnerBase();
        ReseauInactif = inactif;
        return false;
    }
    if (!EnregistrerBaseLueSous(chemin, false, true)) {
        ReseauInactif = inactif;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- a base beside the open one

bool EstBaseUnFichier(const std::string& chemin) {
    int32_t manquants = 0;
    return VerifierFichierBase(chemin, false, manquants) == kFormatAncien;
}

bool OuvrirAutreBase(const std::string& chemin) {
    // the number of a base closed beside the main one is taken again
    uint32_t numero = 1;
    while (numero < TMultiFichier::NombreBases(&FichiersTVL) && TMultiFichier::EstCharge(&FichiersTVL, numero)) ++numero;
    if (TMultiFichier::NombreBases(&FichiersTVL) == 0 || numero >= FichiersTVL.Maximum()) return false;
    // Only the whole-base file is read into a slot of its own: the per-table form goes through the
    // one connection of the record layer, which the main base holds with its lock.
    if (!EstBaseUnFichier(chemin)) {
        MessageOuvertureBase(TraduireCle("EcnMultiBasesFichierUniqueSeulement"));
        return false;
    }
    EmpilerBaseCourante();
    NumeroBaseCourante = int(numero);
    LectureAutreBase = true;
    bool ouverte = false;
    try {
        ouverte = AjouterBaseOuverte() && LireFichierBase(chemin);
    } catch (const std::exception& e) {
        MessageOuvertureBase(e.what());
        ouverte = false;
    }
    if (ouverte) {
        EntreeCourante()->SetCharge(true);
        NommerEntreeCourante(CheminAbsolu(chemin));
        TMultiFichier::MettreActive(&FichiersTVL, numero, true);
    }
    LectureAutreBase = false;
    DepilerBaseCourante();
    if (!ouverte) FermerAutreBase(numero);
    return ouverte;
}

bool FermerAutreBase(uint32_t numero) {
    if (numero == 0 || numero >= TMultiFichier::NombreBases(&FichiersTVL)) return false;
    EmpilerBaseCourante();
    NumeroBaseCourante = int(numero);
    LibererToutesLesTables();
    DepilerBaseCourante();
    // The entry is emptied, not taken out: the bases after it keep their numbers, which are
    // those of their tables. Empty entries at the end go.
    TMultiFichier::MettreActive(&FichiersTVL, numero, false);
    if (TFichier* e = FichiersTVL.Entree(numero)) {
        e->SetCharge(false);
        e->Consulte = false;
        e->SetNomFichier({});
        e->SetRepertoire({});
    }
    for (uint32_t n = TMultiFichier::NombreBases(&FichiersTVL); n > 1 && !TMultiFichier::EstCharge(&FichiersTVL, n - 1); --n)
        TMultiFichier::EnleverBase(&FichiersTVL, n - 1);
    return true;
}

// ---------------------------------------------------------------- closing

bool DemanderEnregistrementModifications() {
    if (ModeAcces == kAccesConsultation || (!BaseModifiee() && !EnregistrementObligatoire)) return true;
    const Reponse3 r = CoquilleDonnees.DemanderOuiNonAnnuler(TraduireCle(EnregistrementObligatoire ? "TvlFichierEnregistrerToutesModifs" : "TvlFichierEnregistrerModifs"));
    if (r == Reponse3::Annuler) return false;
    if (r == Reponse3::Oui) {
        EnregistrerBase(0);
        // a save that failed keeps the base open: closing now would lose the changes
        if (BaseModifiee()) return false;
    }
    return true;
}

bool DemanderEnregistrementAvantDeQuitter() {
    // a base beside the main one is never saved: the usual closing takes over
    if (ModeAcces == kAccesConsultation || NumeroBaseCourante != 0 || BaseModifiee() || EnregistrementObligatoire ||
        !ModificationsEcritesDepuisEnregistrement())
        return true;
    // nothing is left to save: the question is only whether to leave
    return CoquilleDonnees.DemanderOuiNon(TraduireCle("TvlFichierQuitterModificationsEcrites"), "");
}

bool FermerBaseApresConfirmation() {
    if (!DemanderEnregistrementModifications()) return false;
    FermerBase();
    EnregistrementObligatoire = false;
    return true;
}

void FermerBase() {
    modificationsEcrites = false;
    // the bases opened beside the main one go with it
    if (NumeroBaseCourante == 0)
        for (uint32_t n = TMultiFichier::NombreBases(&FichiersTVL); n-- > 1;) FermerAutreBase(n);
    if (BaseChargee()) {
        EntreeCourante()->SetCharge(false);
        EntreeCourante()->SetModifie(false);
        if (NumeroBaseCourante == 0) FichierSauvegarde.SetModifie(false);
        DechargerBase();
        EnleverBaseOuverte();
        // what came from this base goes with it: the next one, even a new one, starts afresh
        InitialiserParametresServicesParDefaut();
    }
    if (ConsultationForceeBase) {
        ModeAcces = ModeAccesAvantConsultation;
        ConsultationForceeBase = false;
    }
    // a consultation forced on the base ends with it: the next base, even a new one, may be saved
    ConsultationForcee = FichiersEnDefaut = false;
    // the layouts of an older version were those of this base's files only
    ConversionEnCours = FichiersTablesAnterieurs = false;
}

void DechargerBase() {
    if (ReseauInactif) {
        LibererTablesBasePrincipale();
        ReseauLibererRegistre();
        ReseauInactif = ModeAcces == kAccesConsultation && !ConsultationForceeBase;
    } else {
        SupprimerVerrouBase({});
        // the user's settings are written by the disconnection in modification mode
        if (ModeAcces != kAccesModification || EchecChargement) ModeFichiersParTable = false;
        ReseauDeconnecter(nullptr);
        ModeFichiersParTable = true;
        QuitterFichiers();
    }
    ReseauLectureSeule = ReseauConsultationChoisie = false;
    CoquilleDonnees.LibererDonneesModules();
}

void AbandonnerBase() {
    LibererTablesBasePrincipale();
    ReseauLibererRegistre();
    if (TFichier* e = EntreeCourante()) {
        e->SetModifie(false);
        e->SetCharge(false);
        EnleverBaseOuverte();
    }
    CoquilleDonnees.LibererDonneesModules();
}

// ---------------------------------------------------------------- names

std::string DonnerRepertoireBases(const std::string& nomFichier) {
    std::string dossier = win::DataFolder() + "/Bases de donn\xE9" "es";
    if (!nomFichier.empty()) {
        const auto point = nomFichier.rfind('.');
        dossier += "/" + (point != std::string::npos ? nomFichier.substr(0, point) : nomFichier);
    }
    const QString q = win::ToQString(dossier);
    if (!QDir().mkpath(q)) {
        MessageOuvertureBase(TraduireCle("TvlFichierErreurCreationDossier"));
        return win::DataFolder();
    }
    return dossier;
}

std::string NomAffichageBase(const std::string& nom) {
    if (nom.size() < 4 || nom.compare(nom.size() - 4, 4, ".dvr") != 0) return nom;
    // from the fourth character before the end, backwards
    for (size_t i = nom.size() - 4; i-- > 0;) {
        if (nom.compare(i, 3, " - ") == 0) return i == 0 ? nom : nom.substr(0, i) + ".dvr";
    }
    return nom;
}

namespace {

void LireEnTetePrincipal(FluxFichier& f) {
    // Counters only rise: what this program handed out and has not written yet is kept.
    uint32_t avant[kNombreCompteursIdents];
    std::copy(std::begin(CompteursIdents[NumeroBaseCourante]), std::end(CompteursIdents[NumeroBaseCourante]), avant);
    FluxBaseReseau flux(f);
    bool lu = false, lisible = true;
    try {
        lisible = LireEnteteFichierPrincipal(flux);
        lu = true;
    } catch (const EFinEntete&) {
        // a header cut short changes nothing
    }
    // The backup settings follow the base opened; the header read again at each change of a
    // shared base leaves the task as the user set it.
    if (lu && lisible && !ConnexionEtablie && !LectureAutreBase && !EstImportPartiel)
        if (TTacheSauvegardeTavelin* tache = TacheSauvegardeProgramme()) {
            tache->Reinitialiser();
            AppliquerParametresSauvegarde(*tache, Entete.Sauvegarde);
        }
    // The verdict on the version counts at the opening only: a newer program's base is not opened
    // (its table files would be read in layouts it does not have), an older one is opened by an
    // administrator only, its tables declared in the layouts of its version.
    if (!ConnexionEtablie) {
        if (!lisible) {
            ReseauAbandon = true;
            MotifRefus = 3;
        } else if (lu) {
            VersionBaseOuverte = VersionFichierLu;
            BaseAnterieure = EstVersionFichierAnterieure(9, 0, 1, 0);
            if (BaseAnterieure) ConversionEnCours = true;
            FichiersTablesAnterieurs = EstVersionFichierAnterieure(9, 0, 0, 0);
        }
    }
    for (int i = 0; i < kNombreCompteursIdents; ++i)
        CompteursIdents[NumeroBaseCourante][i] = std::max(CompteursIdents[NumeroBaseCourante][i], avant[i]);
}

void EcrireEnTetePrincipal(FluxFichier& f) {
    // A header that only its write date would change is left as it is: a base opened and closed
    // without a change keeps its bytes.
    const std::vector<uint8_t> image = ImageEnteteFichierPrincipalSansDate();
    const int64_t taille = static_cast<int64_t>(image.size());
    const int64_t debut = f.Position();
    if (debut == 0 && f.Taille() == taille) {
        std::vector<uint8_t> actuel(image.size());
        if (f.Lire(actuel.data(), taille) == taille && actuel == image) {
            f.Positionner(taille);
            return;
        }
        f.Positionner(debut);
    }
    FluxBaseReseau flux(f);
    try {
        EcrireEnteteFichierPrincipal(flux);
    } catch (const EEcritureFlux&) {
        // the layer's own consequence of a fixed file it could not write
        ControlesDonnees.AfficherMessage(TraduireCle("netbasesEcr") + " (.TVL)", {});
        PasserEnConsultationForcee();
    }
}

} // namespace

void InstallerCrochetsFichiers() {
    FichierBaseDonnees.LecteurEnTete = LireEnTetePrincipal;
    FichierBaseDonnees.EcrivainEnTete = EcrireEnTetePrincipal;
    FichierBaseDonnees.NumeroIdentificationBaseCourante = [] { return Entete.IdentifiantBase; };
    FichierBaseDonnees.MoyenneParSousMatiereAncienne = [] { return MoyenneParSousMatiereFichierLu; };
    OuverturePourChargement& c = OuvertureChargement;
    c.VerrouillerBase = [](const std::string& chemin) {
        return VerrouBase.Prendre(CheminVerrou(CheminAbsolu(chemin))) == ResultatVerrou::Pris;
    };
    c.LibererVerrouBase = [] { SupprimerVerrouBase({}); };
    c.DeclarerTables = DeclarerToutesLesTables;
    c.FermerBase = FermerBase;
    c.BaseChargee = [](const std::string& chemin) {
        AjouterBaseOuverte();
        EntreeCourante()->SetCharge(true);
        NommerEntreeCourante(CheminAbsolu(chemin));
        CoquilleDonnees.AfficherNomBase(NomAffichageBase(NomFichierDe(chemin)));
    };
    c.OuvrirBase = [](const std::string& chemin) { OuvrirBase(chemin, false); };
    OuverturePourEcriture& e = OuvertureEcriture;
    // an unnamed base has no file yet: no copy beside it, rather than one in the working folder
    e.CheminBaseCourante = [] {
        const TFichier* b = EntreeCourante();
        if (!b || b->NomFichier().empty() || b->NomFichier() == kNomSansNom) return std::string();
        return b->Repertoire().empty() ? b->NomFichier() : b->Repertoire() + "/" + b->NomFichier();
    };
    e.BaseAEnregistrer = [] { return BaseModifiee() || EnregistrementObligatoire; };
    e.BaseEnregistree = [](const std::string&) {
        MarquerBaseNonModifiee();
        EnregistrementObligatoire = false;
    };
}

void InitialiserOuvertureBase() {
    ModeAcces = kAccesModification;
    ConsultationForceeBase = false;
    ModeAccesAvantConsultation = kAccesModification;
    EnregistrementObligatoire = false;
    MotDePasseALOuverture = false;
    ConstructionDepuisAnneePrecedente = false;
    FichiersTVL.Vider();
    // The question about unsaved changes comes when a change is in memory only: never in
    // consultation, and not for a change the journal has just written to its per-table file.
    FichierBaseDonnees.MarquerBaseModifiee = [] {
        if (ModeAcces == kAccesConsultation) return;
        if (ReseauJournalActif()) {
            modificationsEcrites = BaseChargee();
            return;
        }
        if (TFichier* e = EntreeCourante()) e->SetModifie(true);
        FichierSauvegarde.SetModifie(true);
    };
    InstallerCrochetsFichiers();
}

void FinaliserOuvertureBase() {
    VerrouBase.Liberer();
    FichiersTVL.Vider();
    FichierBaseDonnees.LecteurEnTete = FichierBasePourDonnees{}.LecteurEnTete;
    FichierBaseDonnees.EcrivainEnTete = FichierBasePourDonnees{}.EcrivainEnTete;
}

} // namespace tvl
