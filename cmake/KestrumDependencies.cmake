# Every library comes from the system packages that scripts/dev installs.
find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Network DBus Qml Quick QuickControls2 Svg Sql Concurrent
    WebEngineQuick HttpServer NetworkAuth Multimedia Pdf Test LinguistTools)
find_package(QCoro6 REQUIRED COMPONENTS Core Network Qml)
find_package(nlohmann_json 3.10 REQUIRED)
# Answers are parsed by simdjson; nlohmann keeps what the client writes.
find_package(simdjson 3.0 REQUIRED)
# Answers are rendered from markdown parsed by md4c.
find_package(md4c REQUIRED)
find_package(Qt6Keychain REQUIRED)
# Office files (packages of XML parts) are read through QuaZip.
find_package(QuaZip-Qt6 REQUIRED)
find_package(benchmark QUIET)

qt_standard_project_setup()
