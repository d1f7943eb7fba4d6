#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/Trace.h"

using namespace tvl;

namespace {
std::string LireTrace(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
std::string DossierTrace() {
    const char* d = std::getenv("TAVELIN_DATA_DIR");
    return d ? d : "/tmp";
}

class TProprietes : public TCustomTracable {
public:
    std::string TracerProprietes(TCustomTraceur* t) override { return t->TracerValeur("x", "1"); }
};
} // namespace

TEST(Trace, LignesIndentees) {
    TCustomTraceur t;
    EXPECT_EQ(t.TracerLigne("x"), "x\r\n");
    t.SetNiveau(2);
    EXPECT_EQ(t.TracerLigne("x"), "    x\r\n");
    EXPECT_EQ(t.TracerLigne(""), "");
    EXPECT_EQ(t.Compteur(), 2);
    t.SetNiveau(-1);
    EXPECT_EQ(t.Niveau(), 0);
    t.AvecCompteur = true;
    EXPECT_EQ(t.TracerLigne("c"), "[     3 ] c\r\n");
    EXPECT_EQ(t.TracerValeur("n", "v"), "[     4 ] n = v\r\n");
    t.Actif = false;
    EXPECT_EQ(t.TracerLigne("rien"), "");
    auto* m = static_cast<rtl::MemoryStream*>(t.Flux());
    EXPECT_EQ(std::string(m->Bytes().begin(), m->Bytes().end()), "x\r\n    x\r\n[     3 ] c\r\n[     4 ] n = v\r\n");
}

TEST(Trace, TracerUnObjet) {
    TProprietes o;
    TCustomTraceur t;
    EXPECT_EQ(o.Tracer(0, &t), "TCustomTracable\r\n  x = 1\r\n");
    EXPECT_EQ(t.Niveau(), 0);
    o.SetTraceActive(false);
    EXPECT_EQ(o.Tracer(0, &t), "");
    EXPECT_EQ(TracerInstance(&o, 0, &t), "");
    EXPECT_EQ(TracerInstance(&t, 0, &t), "");  // un traceur n'est pas traçable
}

TEST(Trace, Formats) {
    EXPECT_EQ(FormaterTexte("[ %5d ] ", {int64_t{3}}), "[     3 ] ");
    EXPECT_EQ(FormaterTexte("%1:s-%0:s %%", {std::string("a"), std::string("b")}), "b-a %");
    EXPECT_EQ(FormaterTexte("%-3s|%x", {std::string("a"), int64_t{255}}), "a  |FF");
}

TEST(TraceSimple, NiveauxEtMessagesDEtat) {
    const std::string fichier = DossierTrace() + "/journaux/sous/essai.log";
    std::filesystem::remove_all(DossierTrace() + "/journaux");
    auto* j = new TTraceSimple("Essai", fichier, false, 0, true);
    TTraceSimple::Tracer(j, "avant", 1);  // niveau 0 : rien
    TTraceSimple::Activer(j, 1);
    TTraceSimple::Tracer(j, "un", 1);
    TTraceSimple::Tracer(j, "deux", 2);
    TTraceSimple::Indenter(j);
    TTraceSimple::TracerFormat(j, "n=%d", {int64_t{5}}, 1);
    TTraceSimple::Desactiver(j);
    TTraceSimple::Desactiver(j);
    TTraceSimple::Tracer(j, "apres", 1);
    delete j;
    EXPECT_EQ(LireTrace(fichier), "Trace activ\xE9" "e (1).\r\nun\r\n  n=5\r\n  Trace d\xE9sactiv\xE9" "e.\r\n");
}

TEST(TraceSimple, IndentationEtJournalNul) {
    TTraceSimple j("I", "", false, 0, false);
    TTraceSimple::Indenter(&j);
    TTraceSimple::Desindenter(&j);
    EXPECT_EQ(TTraceSimple::Indentation(&j), "");
    TTraceSimple::Indenter(&j);
    TTraceSimple::Indenter(&j);
    TTraceSimple::Desindenter(&j);
    EXPECT_EQ(TTraceSimple::Indentation(&j), "  ");
    // Un journal jamais créé accepte tout.
    TTraceSimple* nul = nullptr;
    TTraceSimple::Activer(nul, 3);
    TTraceSimple::Tracer(nul, "x", 1);
    EXPECT_EQ(TTraceSimple::Indenter(nul), nullptr);
    EXPECT_EQ(TTraceSimple::Indentation(nul), "");
}
