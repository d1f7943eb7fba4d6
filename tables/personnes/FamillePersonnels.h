#pragma once
// The family of the units of people and bodies the school keeps and writes to: the teachers and the
// staff, the companies and their internship masters. Each holds members reached by record number;
// a member is read or changed with the table's cursor kept, the members of a set are walked and
// counted the same way, and those who take text messages are sorted by the state of their mobile.
// An instance is a declaration D:
//   static TUniteTable& Unite();
// and, for the units whose members take text messages, of the current member:
//   static bool AccepteSMS();
//   static std::string Portable();
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"
#include "tables/Referentiels.h"
#include "tables/UniteTable.h"

namespace tvl {

template <class D>
struct FamillePersonnels {
    // The unit's table in the current base; nullptr when that base has none.
    static TTableStockage* Table() { return D::Unite().Table(); }

    // The member made current; False for 0, without a table or when the record does not exist.
    static bool Aller(uint32_t numero) { return numero != 0 && Table() && StockageAllerAuRecord(Table(), numero); }

    // Runs the action on that member, the cursor kept; `defaut` when it does not exist.
    template <class F>
    static auto Sur(uint32_t numero, F&& f, decltype(f()) defaut) -> decltype(f()) {
        if (numero == 0 || !Table()) return defaut;
        TPositionSauvee position(Table());
        return Aller(numero) ? f() : defaut;
    }

    // Each member of the set that exists, made current in the set's order; the cursor is kept.
    template <class F>
    static void PourChaque(const LongSet& ensemble, F&& f) {
        if (!Table()) return;
        TPositionSauvee position(Table());
        for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
            if (Aller(ensemble[i])) f();
    }

    template <class F>
    static uint32_t Compter(const LongSet& ensemble, F&& retenir) {
        uint32_t n = 0;
        PourChaque(ensemble, [&] { n += retenir() ? 1 : 0; });
        return n;
    }

    // One change to each member of the set under one command and one bracket, the cursor kept; the
    // set gives back the members `changer` answered True for. An empty set pushes no command.
    static void ChangerEnsemble(LongSet& ensemble, uint32_t commande, const std::function<bool()>& changer) {
        ChangerEnsembleUnite(D::Unite(), commande, ensemble, changer);
    }

    // The current member's mobile: a member who takes no text message is neither valid nor invalid;
    // one who takes them with an empty mobile is both invalid and without.
    static bool SMSValide() { return D::AccepteSMS() && EstNumeroSMSValide(D::Portable()); }
    static bool SMSInvalide() { return D::AccepteSMS() && !EstNumeroSMSValide(D::Portable()); }
    static bool SansSMS() { return !D::AccepteSMS() || D::Portable().empty(); }

    static uint32_t CompterSMSValides(const LongSet& ensemble) { return Compter(ensemble, SMSValide); }
    static uint32_t CompterSMSInvalides(const LongSet& ensemble) { return Compter(ensemble, SMSInvalide); }
    static uint32_t CompterSansSMS(const LongSet& ensemble) { return Compter(ensemble, SansSMS); }
};

} // namespace tvl
