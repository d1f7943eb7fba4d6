#pragma once
// The family of the reason tables of school life (the reasons of absences, of lateness, ...): a
// short code, a label unique without case, a colour, the letter and SMS templates proposed with the
// reason, and the pupil events that hold it. Each record type R begins with the same fields (file
// key, Ident, Code, Libelle, Couleur) and has LettreType and SMSType somewhere after them; a table
// is its declaration (numbers, tags, layouts and codec, the events' port) plus the rules only it
// has. The family keeps one unit per R, so every instance's table is built once.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/temps/DifferencesImportAbsences.h"

namespace tvl {

// Stored colours, blue in the high byte, which the default reasons of every table take in turn:
// aqua, fuchsia, blue, yellow, lime, red, teal, purple, navy, green, olive, maroon.
inline constexpr uint32_t kCouleursMotifsParDefaut[12] = {0xFFFF00, 0xFF00FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0x0000FF,
                                                          0x808000, 0x800080, 0x800000, 0x008000, 0x008080, 0x000080};

// The operation and field bytes of a reason table's commands (0x80TTOOFF, TT its command byte),
// the same in every reason table.
namespace commandes_motifs {
constexpr uint8_t kCreer = 0x01, kModifier = 0x02, kSupprimer = 0x03;
constexpr uint8_t kChampLettreType = 0x01, kChampSMSType = 0x03;
constexpr uint32_t Commande(uint8_t octetTable, uint8_t operation, uint8_t champ = 0) {
    return 0x80000000u | uint32_t(octetTable) << 16 | uint32_t(operation) << 8 | champ;
}
} // namespace commandes_motifs

struct DeclarationMotifs {
    const char* Tag;           // ".MOS"
    int NumeroTable;           // partial-load number of the reasons
    int NumeroTableEvenements; // partial-load number of the events that hold them
    const char* TagEvenements; // ".ABE"
    int EmplacementCompteur;
    uint8_t OctetCommande;
    uint32_t TailleDisque;
    std::vector<DispositionDisque> Dispositions;
    void (*Coder)(const void* memoire, uint8_t* disque, const DescriptionTable& d);
    void (*CreerParDefaut)();
    int GenreEvenements;       // the kind of the reasons' count through which the events tell which reasons they hold
};

template <class R>
class FamilleMotifs {
public:
    static constexpr uint32_t kIndexLibelle = 2;

    static DescriptionTable Description(const DeclarationMotifs& dm) {
        DescriptionTable d;
        DecrireEnregistrement<R>(d);
        d.Tag = dm.Tag;
        d.NumeroTable = dm.NumeroTable;
        d.EmplacementCompteur = dm.EmplacementCompteur;
        d.OctetCommande = dm.OctetCommande;
        d.TailleDisque = dm.TailleDisque;
        d.Dispositions = dm.Dispositions;
        d.Coder = dm.Coder;
        d.NombreIndex = 3;
        d.DefinirIndex = DefinirIndex;
        d.IndexNom = kIndexLibelle;
        d.CreerParDefaut = dm.CreerParDefaut;
        d.FusionEnTransfert = false;
        d.Ecarter = Apparier;
        return d;
    }

    static void Initialiser(const DeclarationMotifs& dm) {
        decl_ = dm;
        unite_ = std::make_unique<TUniteTable>(Description(dm));
        unite_->Initialiser();
        InscrireUniteTable(dm.Tag, *unite_);
        lettres_ = VoisineParTag(".LTY");
        smsTypes_ = VoisineParTag(".STY");
        DeclarationImport import;
        import.IndexCle = kIndexLibelle;
        import.CommandeCreation = Commande(commandes_motifs::kCreer);
        import.CommandeModification = Commande(commandes_motifs::kModifier);
        DeclarerImport(*unite_, import);
    }

    static void Finaliser() {
        if (unite_) {
            RetirerImport(*unite_);
            DesinscrireUniteTable(*unite_);
        }
        unite_.reset();
    }

    static TUniteTable& Unite() { return *unite_; }
    static R& Courant() { return tvl::Courant<R>(*unite_); }
    static TTableStockage* Table() { return unite_ ? unite_->Table() : nullptr; }
    static const TableVoisine& Lettres() { return lettres_; }
    static const TableVoisine& SMSTypes() { return smsTypes_; }
    static uint32_t Commande(uint8_t operation, uint8_t champ = 0) { return unite_->Commande(operation, champ); }

    // The codec's part common to every reason table: Ident, code, label and colour at 0, 4, 7, 36.
    static void DecoderTete(const uint8_t* d, R& r) {
        r.Ident = LireU32(d);
        r.Code.Lire(d + 4);
        r.Libelle.Lire(d + 7);
        r.Couleur = LireU32(d + 36);
    }
    static void CoderTete(const R& r, uint8_t* d, uint32_t taille) {
        std::memset(d, 0, taille);
        EcrireU32(r.Ident, d);
        r.Code.Ecrire(d + 4);
        r.Libelle.Ecrire(d + 7);
        EcrireU32(r.Couleur, d + 36);
    }

    // The label cut to 28 characters; False when it is taken (case ignored): the counter unchanged.
    static bool Creer(const std::string& libelle) {
        R r;
        std::memset(&r, 0, sizeof r);
        r.Libelle.Affecter(libelle);
        return unite_->Creer(&r, Commande(commandes_motifs::kCreer));
    }

    // One default reason, the rang-th of its list: created, given its code and colour, completed by
    // the table's own rule, then rewritten. A label taken is passed over.
    template <class Completer>
    static void CreerDefaut(uint32_t rang, const char* code, const char* libelle, Completer completer) {
        if (!Creer(libelle)) return;
        R r = Courant();
        r.Code.Affecter(code);
        r.Couleur = kCouleursMotifsParDefaut[rang % 12];
        completer(r);
        Modifier(r);
    }

    // The whole record, its file key and ident kept; refused when a template does not exist.
    static bool Modifier(const R& r) {
        if (!Acceptable(lettres_, r.LettreType) || !Acceptable(smsTypes_, r.SMSType)) return false;
        return unite_->Modifier(&r, Commande(commandes_motifs::kModifier));
    }

    static bool ModifierLettreType(uint32_t lettre) {
        if (!Acceptable(lettres_, lettre)) return false;
        return unite_->ModifierChamp(
            Commande(commandes_motifs::kModifier, commandes_motifs::kChampLettreType),
            offsetof(R, LettreType), &lettre, 4);
    }

    static bool ModifierSMSType(uint32_t smsType) {
        if (!Acceptable(smsTypes_, smsType)) return false;
        return unite_->ModifierChamp(Commande(commandes_motifs::kModifier, commandes_motifs::kChampSMSType),
                                     offsetof(R, SMSType), &smsType, 4);
    }

    // The events keep the record number of a deleted reason.
    static void Supprimer() { unite_->Supprimer(Commande(commandes_motifs::kSupprimer)); }

    static bool SupprimerParNumero(uint32_t numero) {
        if (!Table() || numero == 0 || !StockageAllerAuRecord(Table(), numero)) return false;
        return unite_->Supprimer(Commande(commandes_motifs::kSupprimer));
    }

    static uint32_t IdentDe(uint32_t numero) {
        uint32_t ident = 0;
        SurEnregistrement(*unite_, numero, [&] { ident = Courant().Ident; });
        return ident;
    }

    static bool Parcourir(bool (*rappel)(void*), void* donnees) {
        return ParcourirNumeros(Table(), [&] { return rappel(donnees); });
    }

    // The record numbers of every reason, in label order.
    static std::vector<uint32_t> Numeros() {
        std::vector<uint32_t> v;
        if (!Table()) return v;
        unite_->Parcourir(kIndexLibelle, [&] {
            v.push_back(StockageNumeroRecordCourant(Table()));
            return false;
        });
        return v;
    }

    // Reasons of another base's per-table file, matched by label.
    static void Importer(FluxBase& flux) {
        const DispositionDisque* disposition = unite_->DispositionLue();
        if (!disposition) return;
        std::vector<uint8_t> disque(disposition->Taille);
        while (flux.Lire(disque.data(), disposition->Taille)) {
            R lu;
            unite_->InitialiserEnregistrement(&lu);
            disposition->Decoder(disque.data(), &lu, unite_->Description());
            if (!ChercherLibelle(lu.Libelle) && !Creer(lu.Libelle.Texte())) continue;
            const uint32_t ident = Courant().Ident;
            Modifier(lu);
            FichierBaseDonnees.AjouterCorrespondanceIdent(decl_.NumeroTable, lu.Ident, ident);
        }
    }

    static bool CourantEstUtilise() { return Table() && Usage().Tenu(NumeroCourant(*unite_)); }
    static bool AvecMotif(uint32_t motif) { return Table() && Usage().Tenu(motif); }
    static uint32_t PremierUtiliseDe(const LongSet& motifs, bool& trouve) {
        trouve = false;
        return Table() ? Usage().PremierTenu(Liste(motifs), trouve) : 0;
    }
    static uint32_t CompterUtilises() { return Table() ? Usage().CompterTenus() : 0; }
    static uint32_t CompterUtilisesDe(const LongSet& motifs) { return Table() ? Usage().CompterTenusDans(Liste(motifs)) : 0; }

    // The SMS templates' side: some reason proposes the template; every reason proposing it is
    // given none, each through its own mutator.
    static bool UtilisentSMSType(uint32_t smsType) {
        if (!Table() || smsType == 0) return false;
        return ParcourirNumeros(Table(), [&] { return Courant().SMSType == smsType; });
    }
    static void RetirerSMSType(uint32_t smsType) {
        if (!Table() || smsType == 0) return;
        ParcourirNumeros(Table(), [&] {
            if (Courant().SMSType == smsType) ModifierSMSType(0);
            return false;
        });
    }

private:
    static void DefinirIndex(TTableStockage* t) {
        const auto& b = EnregistrementCourant<R>(t);
        StockageDefinirIndex(t, kIndexLibelle, 1, true);
        StockageDefinirPartieCle(t, kIndexLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    }

    static bool ChercherLibelle(const ShortString<28>& libelle) {
        Courant().Libelle = libelle;
        return unite_->Chercher(kIndexLibelle);
    }

    static bool Acceptable(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

    // A partial load that takes the reasons matches them by label. With their events taken too, a
    // reason of the base stays as it is; without them, it takes the fields read. Either way the
    // ident read stands for the reason found or created.
    static bool Apparier(const void* memoire, uint32_t, uint32_t) {
        if (!FichierBaseDonnees.EstTableSelectionnee(decl_.NumeroTable)) return false;
        if (DifferencesImportAbsences()) return true;
        const auto& lu = *static_cast<const R*>(memoire);
        const bool avecEvenements = FichierBaseDonnees.EstTableSelectionnee(decl_.NumeroTableEvenements);
        if (ChercherLibelle(lu.Libelle)) {
            if (!avecEvenements) Modifier(lu);
        } else {
            if (!Creer(lu.Libelle.Texte())) return true;
            if (avecEvenements) Modifier(lu);
        }
        FichierBaseDonnees.AjouterCorrespondanceIdent(decl_.NumeroTable, lu.Ident, Courant().Ident);
        return true;
    }

    static UsageParEleves Usage() { return {*unite_, decl_.GenreEvenements, decl_.TagEvenements}; }

    static std::vector<uint32_t> Liste(const LongSet& ensemble) {
        std::vector<uint32_t> v;
        for (uint32_t i = 1; i <= ensemble.Nombre; ++i) v.push_back(ensemble[i]);
        return v;
    }

    inline static std::unique_ptr<TUniteTable> unite_;
    inline static DeclarationMotifs decl_{};
    inline static TableVoisine lettres_, smsTypes_;
};

} // namespace tvl
