// A blank base of the tables named in a folder of the test's own: its letters folder is the test's.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"

namespace essai {

class BaseCourrierEssai : public ::testing::Test {
protected:
    void SetUp() override {
        PreparerBase();
        tvl::DefinirTables();
        ancienne_ = tvl::CheminBase;
        tvl::CheminBase = dossier_.filePath("Ecole.TVL").toStdString();
    }
    void TearDown() override {
        tvl::CheminBase = ancienne_;
        RendreBase();
    }

    QTemporaryDir dossier_;
    std::string ancienne_;
};

} // namespace essai
