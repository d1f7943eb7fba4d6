#include "recordstore/NetQa.h"

#include <algorithm>
#include <cstring>

#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/JournalCrochet.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFichiers.h"

namespace tvl {

std::string CheminBase;
bool ModeFichiersParTable = true;
bool ReseauInactif = false;
bool ReseauAbandon = false;
bool ReseauChargementEnCours = false;
bool ApresChargementSuspendu = false;
bool ConversionEnCours = false;

namespace {
std::vector<std::unique_ptr<DescripteurTable>> Registre;
} // namespace

std::string CheminAvecTag(const std::string& chemin, const std::string& tag) {
    const auto barre = chemin.rfind('/');
    const auto point = chemin.rfind('.');
    const bool aExtension = point != std::string::npos && (barre == std::string::npos || point > barre);
    return CheminReel((aExtension ? chemin.substr(0, point) : chemin) + tag);
}

void CheminBaseAvecTag(const std::string& tag) { CheminBase = CheminAvecTag(CheminBase, tag); }

namespace {
constexpr uint8_t kMarqueSlotReserve[4] = {'T', 'V', 'L', 'N'};
constexpr size_t kTailleSlotReserve = 12;
} // namespace

void CoderSlotReserve(uint8_t* slot, size_t taille, uint32_t nombreSlots) {
    std::memset(slot, 0xFF, taille);
    if (taille < kTailleSlotReserve) return;
    std::memcpy(slot, kMarqueSlotReserve, sizeof kMarqueSlotReserve);
    for (int i = 0; i < 4; ++i) {
        slot[4 + i] = static_cast<uint8_t>(nombreSlots >> (8 * i));
        slot[8 + i] = static_cast<uint8_t>(~nombreSlots >> (8 * i));
    }
}

bool DecoderSlotReserve(const uint8_t* slot, size_t taille, uint32_t& nombreSlots) {
    if (taille < kTailleSlotReserve || std::memcmp(slot, kMarqueSlotReserve, sizeof kMarqueSlotReserve) != 0) return false;
    uint32_t n = 0, controle = 0;
    for (int i = 0; i < 4; ++i) {
        n |= static_cast<uint32_t>(slot[4 + i]) << (8 * i);
        controle |= static_cast<uint32_t>(slot[8 + i]) << (8 * i);
    }
    if (controle != ~n) return false;
    nombreSlots = n;
    return true;
}

bool SlotLibre(const EnsembleSlots& libres, uint32_t slot) {
    return std::binary_search(libres.begin(), libres.end(), slot);
}

bool AjouterSlotLibre(EnsembleSlots& libres, uint32_t slot) {
    const auto it = std::lower_bound(libres.begin(), libres.end(), slot);
    if (it != libres.end() && *it == slot) return false;
    libres.insert(it, slot);
    return true;
}

bool RetirerSlotLibre(EnsembleSlots& libres, uint32_t slot) {
    const auto it = std::lower_bound(libres.begin(), libres.end(), slot);
    if (it == libres.end() || *it != slot) return false;
    libres.erase(it);
    return true;
}

int32_t ReseauDeclarerTable(void* tamponDisque, TableStockage* emplacementTable, int32_t tailleDisque, const std::string& tag,
                            ConvertisseurDisqueVersMemoire disqueVersMemoire, ConvertisseurMemoireVersDisque memoireVersDisque,
                            RoutineApresChargement apresChargement, CrochetApresChargementRecord apresChargementRecord,
                            CrochetAvantApplication avantApplication, CrochetApresApplication apresApplication,
                            TrouverParCleFichier trouverParCle) {
    if (Registre.size() >= static_cast<size_t>(kTailleMaxRegistre) || tailleDisque <= 0 || tailleDisque > kTailleImageAvis)
        return 0;
    auto e = std::make_unique<DescripteurTable>();
    e->TamponDisque = tamponDisque;
    e->EmplacementTable = emplacementTable;
    e->TailleDisque = tailleDisque;
    e->Tag = tag.substr(0, 4);
    e->DisqueVersMemoire = disqueVersMemoire;
    e->MemoireVersDisque = memoireVersDisque;
    e->ApresChargement = apresChargement;
    e->ApresChargementRecord = apresChargementRecord;
    e->AvantApplication = avantApplication;
    e->ApresApplication = apresApplication;
    e->TrouverParCle = trouverParCle;
    Registre.push_back(std::move(e));
    return static_cast<int32_t>(Registre.size());
}

namespace {
// Snapshots held, nested: each putting back or dropping ends the latest.
int32_t NiveauxMemoire = 0;
} // namespace

void ReseauLibererRegistre() {
    for (auto& e : Registre) {
        FichierFermer(e->Fichier);
        if (e->Copie) StockageLibererTable(e->Copie);
        for (auto& c : e->CopiesAnterieures)
            if (c.first) StockageLibererTable(c.first);
    }
    Registre.clear();
    NiveauxMemoire = 0;
}

int32_t ReseauNombreTables() { return static_cast<int32_t>(Registre.size()); }

DescripteurTable* ReseauEntree(int32_t index) {
    if (index < 1 || index > static_cast<int32_t>(Registre.size())) return nullptr;
    return Registre[static_cast<size_t>(index - 1)].get();
}

uint32_t ReseauSlotVersCle(const DescripteurTable& e, uint32_t slot) { return slot * static_cast<uint32_t>(e.TailleDisque); }
uint32_t ReseauCleVersSlot(const DescripteurTable& e, uint32_t cle) { return cle / static_cast<uint32_t>(e.TailleDisque); }

namespace {

// Loads one table; False when the loading is to stop. A station that writes nothing reads it
// through the committed journal that a stopped station left (engagees), as a writing one would
// have written it.
void ChargerTable(DescripteurTable& e, const std::vector<ImageJournal>& engagees) {
    const size_t taille = static_cast<size_t>(e.TailleDisque);
    std::vector<uint8_t> libre(taille, 0xFF);
    CheminBaseAvecTag(e.Tag);
    // a consultation opens for reading only, and finds a missing table empty
    if (ReseauLectureSeule && !FichierExiste(CheminBase)) return;
    OuvrirFichierReseau(CheminBase, ReseauLectureSeule ? kModeLecture | kPartageRefusEcriture : ModeOuvertureReseau(0),
                        e.TailleDisque, e.Fichier, true);
    if (!e.Fichier.Flux) {
        // the file could not be had (held too long, unreadable): a partial base must not be used
        ControlesDonnees.AfficherMessage(TraduireCle("netqaO") + " (" + e.Tag + ")", {});
        ReseauAbandon = true;
        return;
    }
    // a file that is not a whole number of records was damaged (cut, bytes put in): its records
    // would be read shifted, and the journal would write over them (one shorter than its reserved
    // slot holds no record: the missing files' question took it)
    const int64_t octets = e.Fichier.Flux->Taille();
    if (!ReseauLectureSeule && octets >= static_cast<int64_t>(taille) && octets % static_cast<int64_t>(taille) != 0) {
        ControlesDonnees.AfficherMessage(FormaterTexte(TraduireCle("netqaTaille"), {CheminBase}), {});
        ReseauAbandon = true;
        FichierFermer(e.Fichier);
        return;
    }
    bool questionPosee = false;
    TableStockage table = e.Table();
    uint8_t* tampon = static_cast<uint8_t*>(e.TamponDisque);
    e.Refuses.clear();
    // The file in one read (a read per record was a quarter of the opening); records a station
    // adds meanwhile are read after it, one by one.
    std::vector<uint8_t> contenu(octets > 0 ? static_cast<size_t>(octets) : 0);
    int64_t lus = contenu.empty() ? 0 : std::max<int64_t>(e.Fichier.Flux->Lire(contenu.data(), octets), 0);
    contenu.resize(static_cast<size_t>(lus));
    bool prolonge = false;
    for (const ImageJournal& im : engagees) {
        if (im.Tag != e.Tag || im.Octets.size() != taille) continue;
        const size_t position = static_cast<size_t>(im.Slot) * taille;
        if (contenu.size() < position + taille) {
            // the slots between the file's end and the image are free ones
            contenu.resize(contenu.size() / taille * taille);
            contenu.resize(position + taille, 0xFF);
            prolonge = true;
        }
        std::memcpy(contenu.data() + position, im.Octets.data(), taille);
        lus = static_cast<int64_t>(contenu.size());
    }
    const size_t complets = static_cast<size_t>(lus) / taille;
    // past the journal's new slots the file's next ones are not the records that follow
    const bool suite = !prolonge && static_cast<size_t>(lus) % taille == 0;
    // cut at a record boundary: fewer slots than the last save or bracket wrote
    uint32_t attendus = 0;
    if (lus >= static_cast<int64_t>(taille) && DecoderSlotReserve(contenu.data(), taille, attendus) && complets < attendus) {
        std::string texte = FormaterTexte(TraduireCle("netqaCourt"), {CheminBase, std::to_string(complets - 1), std::to_string(attendus - 1)});
        if (!ReseauLectureSeule) {
            std::string ancien = CheminBase;
            NomFichierAncien(ancien);
            FichierEnregistrements copie;
            if (PreparerDossierAncien(ancien)) FichierCreer(ancien, kModeReseau, 1, copie);
            const int64_t n = static_cast<int64_t>(lus);
            const bool garde = copie.Flux && copie.Flux->Ecrire(contenu.data(), n) == n && copie.Flux->Vider();
            FichierFermer(copie);
            texte += "\n" + TraduireCle(garde ? "netqaCourtCopie" : "netqaCourtCopieImpossible");
        }
        ControlesDonnees.AfficherMessage(texte, {});
        FichiersEnDefaut = true;
        if (!ReseauLectureSeule) PasserEnConsultationForcee();
    }
    size_t rang = 1; // slot 0: reserved
    const auto lireSlot = [&] {
        if (rang < complets) {
            std::memcpy(tampon, contenu.data() + rang++ * taille, taille);
            return true;
        }
        // A trailing partial slot is not a record: it is left out.
        return suite && complets > 0 && FichierLire(e.Fichier, tampon) == static_cast<int64_t>(taille);
    };
    uint32_t slot = 1;
    uint32_t cle = static_cast<uint32_t>(taille);
    // the indexes built once the file is read, not record by record; the slot of each record added
    // a table told of each record as it is read must see only the records it keeps: it loads one by one
    const bool enBloc = !e.ApresChargementRecord && StockageCommencerChargement(table);
    std::vector<uint32_t> slotsAjoutes;
    while (!ReseauAbandon && lireSlot()) {
        if (std::memcmp(tampon, libre.data(), taille) == 0) {
            AjouterSlotLibre(e.Libres, slot);
        } else if (e.DisqueVersMemoire(tampon, table, cle, kOperationCreation)) {
            if (!ReseauAbandon) {
                StockageAjouterRecord(table);
                if (StockageStatut != 1) {
                    AjouterSlotLibre(e.Refuses, slot);
                } else {
                    if (enBloc) slotsAjoutes.push_back(slot);
                    if (e.ApresChargementRecord) e.ApresChargementRecord(tampon, table, cle, kOperationCreation);
                }
            }
        } else if (!questionPosee) {
            questionPosee = true;
            const std::string q = TraduireCle("netqaP") + " " + e.Tag + " " + TraduireCle("netqad") + " \n" + TraduireCle("netqaV");
            if (!ControlesDonnees.DemanderConfirmation(q)) ReseauAbandon = true;
        }
        ++slot;
        cle += static_cast<uint32_t>(taille);
    }
    // a record whose key one read before it holds is refused as it was record by record
    if (enBloc)
        for (const uint32_t rang : StockageFinirChargement(table)) AjouterSlotLibre(e.Refuses, slotsAjoutes[rang]);
    FichierFermer(e.Fichier);
}

} // namespace

namespace {
void ApresChargementTable(DescripteurTable& e) {
    if (!e.ApresChargement || ApresChargementSuspendu) return;
    ReseauAbandon = e.ApresChargement(&ApresChargementSuspendu);
    if (ReseauAbandon && !TablesDonnees.EstAdministrateur()) ControlesDonnees.AfficherMessage(TraduireCle("netqaC") + "\n" + TraduireCle("netqau"), {});
}
} // namespace

void ReseauChargerTables(bool apresChargementDiffere) {
    ReseauChargementEnCours = true;
    ReseauAbandon = false;
    // the base's folder listed once for the whole reading, not once for each name not found as spelt
    GardeListesDossiers listes;
    try {
        if (!ReseauVerifierFichiersTables()) {
            ReseauAbandon = true;
        } else {
            // a station that writes nothing leaves a stopped station's journal to the next one
            // that does, and reads the files through it meanwhile
            const std::vector<ImageJournal> engagees = ReseauLectureSeule ? JournalImagesEngagees(CheminAvecTag(CheminBase, ".TVL")) : std::vector<ImageJournal>();
            for (auto& e : Registre) {
                ChargerTable(*e, engagees);
                if (ReseauAbandon) break;
                if (!apresChargementDiffere) ApresChargementTable(*e);
                if (ReseauAbandon) break;
            }
        }
    } catch (...) {
        ReseauAbandon = true;
    }
    for (auto& e : Registre) FichierFermer(e->Fichier);
    ReseauChargementEnCours = false;
}

void ReseauApresChargementTables() {
    try {
        for (auto& e : Registre) {
            ApresChargementTable(*e);
            if (ReseauAbandon) break;
        }
    } catch (...) {
        ReseauAbandon = true;
    }
}

namespace {

// The snapshot before the one just used or dropped becomes the latest again.
void ReprendreCopieAnterieure(DescripteurTable& e) {
    if (NiveauxMemoire == 0 || e.CopiesAnterieures.empty()) return;
    e.Copie = e.CopiesAnterieures.back().first;
    e.CopieLibres = std::move(e.CopiesAnterieures.back().second);
    e.CopiesAnterieures.pop_back();
}

} // namespace

void ReseauMemoriserTables() {
    for (auto& e : Registre) {
        if (NiveauxMemoire > 0) e->CopiesAnterieures.emplace_back(e->Copie, std::move(e->CopieLibres));
        else if (e->Copie) StockageLibererTable(e->Copie);
        e->Copie = nullptr;
        e->CopieLibres = e->Libres;
        StockageDupliquerTable(e->Table(), e->Copie);
    }
    ++NiveauxMemoire;
}

void ReseauRestaurerTables() {
    if (NiveauxMemoire > 0) --NiveauxMemoire;
    for (auto& e : Registre) {
        // without a snapshot there is nothing to go back to: the live table stays
        if (e->EmplacementTable && e->Copie) {
            // put back under the live table's handle: a handle taken before the mark stays good
            if (!StockageRemplacerTable(*e->EmplacementTable, e->Copie)) {
                StockageLibererTable(*e->EmplacementTable);
                *e->EmplacementTable = e->Copie;
            }
            e->Copie = nullptr;
            e->Libres = std::move(e->CopieLibres);
        }
        e->CopieLibres.clear();
        ReprendreCopieAnterieure(*e);
    }
}

void ReseauOublierTables() {
    if (NiveauxMemoire > 0) --NiveauxMemoire;
    for (auto& e : Registre) {
        if (e->Copie) StockageLibererTable(e->Copie);
        e->Copie = nullptr;
        e->CopieLibres.clear();
        ReprendreCopieAnterieure(*e);
    }
}

void InitialiserNetQa() {
    CheminBase.clear();
    ModeFichiersParTable = true;
    ReseauInactif = false;
    ReseauAbandon = false;
    ReseauChargementEnCours = false;
    ApresChargementSuspendu = false;
    ConversionEnCours = false;
}

void FinaliserNetQa() { ReseauLibererRegistre(); }

} // namespace tvl
