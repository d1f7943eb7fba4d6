#pragma once
// The links between two of guidance's reference tables (an establishment and a language, an
// orientation and an establishment...): one unique index on the two ends in their order, one on
// them the other way round, walks from either end that position the other end's table, a creation
// that checks its ends, and on reading a link kept only when both ends were named.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/orientation/LectureOrientation.h"

namespace tvl {

using RappelLienOrientation = bool (*)(void* donnees);

// The current record of a unit's table; 0 without a table or a current record.
inline uint32_t NumeroCourantOrientation(TUniteTable& (*unite)()) {
    TTableStockage* t = unite().Table();
    return t ? StockageNumeroRecordCourant(t) : 0;
}

// A walk's callback that deletes the record it is on and goes on.
template <void (*Supprimer)()>
bool SupprimerCourantOrientation(void*) {
    Supprimer();
    return false;
}

template <class R>
struct DefinitionLienOrientation {
    const char* Tag;
    int NumeroTable;
    int EmplacementCompteur;
    uint8_t OctetCommande;
    uint32_t R::*A; // the first end, first on disk
    const char* TagA;
    uint32_t R::*B;
    const char* TagB;
    // False: created without looking whether the ends exist.
    bool VerifierExtremites = true;
    // Another base's links are made anew between the ends paired before them.
    bool ImportAutreBase = true;
};

template <class R>
class TLiensOrientation {
public:
    static constexpr uint32_t kIndexAB = 2, kIndexBA = 3, kIndexCle = 4, kTailleDisque = 12;

    static TLiensOrientation& Instance() {
        static TLiensOrientation i;
        return i;
    }

    void Initialiser(const DefinitionLienOrientation<R>& def) {
        def_ = def;
        ConstruireUnite(unite_, Description());
        a_ = VoisineParTag(def.TagA);
        b_ = VoisineParTag(def.TagB);
        if (def.ImportAutreBase) {
            DeclarationImport import;
            import.Extremites = {Decalage(def.A), Decalage(def.B)};
            DeclarerImport(*unite_, import);
        }
    }
    void Finaliser() {
        if (unite_ && def_.ImportAutreBase) RetirerImport(*unite_);
        unite_.reset();
    }

    TUniteTable& Unite() { return *unite_; }
    TTableStockage* Table() const { return unite_ ? unite_->Table() : nullptr; }
    R& Courant() { return tvl::Courant<R>(*unite_); }
    uint32_t Commande(uint8_t operation) const { return 0x80000000u | uint32_t(def_.OctetCommande) << 16 | uint32_t(operation) << 8; }
    uint32_t NumeroCourant() const { return Table() ? StockageNumeroRecordCourant(Table()) : 0; }

    // The ends' tables are given as units found by tag at each call.
    bool Creer(uint32_t a, uint32_t b) {
        if (!Table()) return false;
        R r;
        std::memset(&r, 0, sizeof r);
        r.*def_.A = a;
        r.*def_.B = b;
        return unite_->Creer(&r, Commande(1), [&] { return !def_.VerifierExtremites || (Existe(def_.TagA, a) && Existe(def_.TagB, b)); });
    }
    bool Modifier(const R& r) { return Table() && unite_->Modifier(&r, Commande(2)); }
    // `avant` takes what hangs on the current link, inside its bracket.
    void Supprimer(const std::function<void()>& avant = {}) {
        if (NumeroCourant() != 0) unite_->Supprimer(Commande(3), avant);
    }
    bool Trouver(uint32_t a, uint32_t b) {
        if (!Table()) return false;
        std::memset(&Courant(), 0, sizeof(R));
        Courant().*def_.A = a;
        Courant().*def_.B = b;
        return unite_->Chercher(kIndexAB);
    }
    // The links of one end in the order of the index that begins with it, the other end's table
    // on each link's other end; both cursors kept.
    bool ParcourirDeA(uint32_t a, RappelLienOrientation rappel, void* donnees) {
        return ParcourirExtremite(kIndexAB, def_.A, a, def_.B, def_.TagB, rappel, donnees);
    }
    bool ParcourirDeB(uint32_t b, RappelLienOrientation rappel, void* donnees) {
        return ParcourirExtremite(kIndexBA, def_.B, b, def_.A, def_.TagA, rappel, donnees);
    }
    bool Parcourir(RappelLienOrientation rappel, void* donnees) {
        return ParcourirNumeros(Table(), [&] { return rappel(donnees); });
    }
    // The numbers of the links the test keeps, in record-number order.
    std::vector<uint32_t> Retenir(bool (*garder)(const R& r)) {
        std::vector<uint32_t> liens;
        ParcourirNumeros(Table(), [&] {
            if (garder(Courant())) liens.push_back(NumeroCourant());
            return false;
        });
        return liens;
    }

    DescriptionTable Description() {
        DescriptionTable d;
        DecrireEnregistrement<R>(d);
        d.Tag = def_.Tag;
        d.NumeroTable = def_.NumeroTable;
        d.EmplacementCompteur = def_.EmplacementCompteur;
        d.OctetCommande = def_.OctetCommande;
        d.TailleDisque = kTailleDisque;
        d.Dispositions = {{{0, 0, 0, 0}, kTailleDisque, Decoder}};
        d.Coder = Coder;
        d.NombreIndex = 4;
        d.DefinirIndex = DefinirIndex;
        d.IndexCleFichier = kIndexCle;
        d.InsererLu = InsererLu;
        return d;
    }

private:
    static uint32_t Decalage(uint32_t R::*m) {
        R r{};
        return uint32_t(reinterpret_cast<const uint8_t*>(&(r.*m)) - reinterpret_cast<const uint8_t*>(&r));
    }
    static bool Existe(const char* tag, uint32_t numero) {
        TUniteTable* u = UniteParTag(tag);
        return u && EnregistrementExiste(*u, numero);
    }
    static bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
        TLiensOrientation& l = Instance();
        auto& r = *static_cast<R*>(m);
        r.Ident = LireU32(d);
        l.identA_ = IdentLuTraduit(l.def_.TagA, LireU32(d + 4));
        l.identB_ = IdentLuTraduit(l.def_.TagB, LireU32(d + 8));
        r.*l.def_.A = NumeroDepuisIdentLu(l.a_, LireU32(d + 4));
        r.*l.def_.B = NumeroDepuisIdentLu(l.b_, LireU32(d + 8));
        return true;
    }
    static void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
        TLiensOrientation& l = Instance();
        const auto& r = *static_cast<const R*>(m);
        EcrireU32(r.Ident, d);
        EcrireU32(IdentPourDisque(l.a_, r.*l.def_.A), d + 4);
        EcrireU32(IdentPourDisque(l.b_, r.*l.def_.B), d + 8);
    }
    static void DefinirIndex(TTableStockage* t) {
        TLiensOrientation& l = Instance();
        const auto& b = EnregistrementCourant<R>(t);
        StockageDefinirIndex(t, kIndexAB, 2, true);
        StockageDefinirPartieCle(t, kIndexAB, 1, &(b.*l.def_.A), 4, ComparerCardinal);
        StockageDefinirPartieCle(t, kIndexAB, 2, &(b.*l.def_.B), 4, ComparerCardinal);
        StockageDefinirIndex(t, kIndexBA, 2, false);
        StockageDefinirPartieCle(t, kIndexBA, 1, &(b.*l.def_.B), 4, ComparerCardinal);
        StockageDefinirPartieCle(t, kIndexBA, 2, &(b.*l.def_.A), 4, ComparerCardinal);
    }
    static bool Recreer(const void* lu) {
        TLiensOrientation& l = Instance();
        const auto& r = *static_cast<const R*>(lu);
        return l.Creer(r.*l.def_.A, r.*l.def_.B);
    }
    static bool Inserable(const void*) { return Instance().identA_ != 0 && Instance().identB_ != 0; }
    static TUniteTable& UniteInstance() { return Instance().Unite(); }
    static void InsererLu(void* memoire, uint32_t identLu) {
        static const RegleLectureOrientation regle{UniteInstance, Recreer, 0, Inserable};
        InsererLuOrientation(regle, memoire, identLu);
    }
    bool ParcourirExtremite(uint32_t index, uint32_t R::*extremite, uint32_t valeur, uint32_t R::*autre, const char* tagAutre,
                            RappelLienOrientation rappel, void* donnees) {
        TTableStockage* t = Table();
        if (!t || valeur == 0) return false;
        TUniteTable* u = UniteParTag(tagAutre);
        TTableStockage* a = u ? u->Table() : nullptr;
        TPositionSauvee positionAutre(a);
        std::memset(&Courant(), 0, sizeof(R));
        Courant().*extremite = valeur;
        return ParcourirIndex(
            t, index, true, false, [&] { return Courant().*extremite == valeur; }, [] { return true; },
            [&] {
                if (a) StockageAllerAuRecord(a, Courant().*autre);
                return rappel(donnees);
            });
    }

    DefinitionLienOrientation<R> def_{};
    std::unique_ptr<TUniteTable> unite_;
    TableVoisine a_, b_;
    uint32_t identA_ = 0, identB_ = 0;
};

} // namespace tvl
