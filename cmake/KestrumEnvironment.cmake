# The configured service addresses and client identifiers of both environment
# profiles. They are deployment settings: override them with -D at configure
# time. At run time KESTRUM_API_BASE, KESTRUM_WEB_BASE and KESTRUM_STORAGE_BASE
# may replace the addresses of the active profile, KESTRUM_GOOGLE_AUTHORIZE_URL
# and KESTRUM_GOOGLE_TOKEN_URL the Google sign-in provider's and
# KESTRUM_FAVICON_BASE the favicon service's.
set(KESTRUM_PROD_WEB_BASE "https://app.kestrum.example" CACHE STRING "Production web application address")
set(KESTRUM_PROD_API_BASE "https://api.kestrum.example" CACHE STRING "Production service address (scheme and host, no version path)")
set(KESTRUM_PROD_STORAGE_BASE "https://files.kestrum.example" CACHE STRING "Production object-storage address")
set(KESTRUM_PROD_GOOGLE_CLIENT_ID "000000000000-kestrumprod.apps.googleusercontent.com" CACHE STRING "Production Google OAuth client identifier")

set(KESTRUM_DEV_SERVICE_HOST "https://dev.kestrum.example" CACHE STRING "Development service host (web application and API)")
set(KESTRUM_DEV_STORAGE_BASE "https://files-dev.kestrum.example" CACHE STRING "Development object-storage address")
set(KESTRUM_DEV_GOOGLE_CLIENT_ID "000000000000-kestrumdev.apps.googleusercontent.com" CACHE STRING "Development Google OAuth client identifier")

set(KESTRUM_GOOGLE_AUTHORIZE_URL "https://accounts.google.com/o/oauth2/v2/auth" CACHE STRING "Google sign-in: the provider's authorisation page")
set(KESTRUM_GOOGLE_TOKEN_URL "https://oauth2.googleapis.com/token" CACHE STRING "Google sign-in: the provider's token endpoint")
set(KESTRUM_GOOGLE_CONNECTOR_ID "100000000000000000001" CACHE STRING "Google connector identifier (21 digits)")
set(KESTRUM_SLACK_CLIENT_ID "0000000000000.0000000000000" CACHE STRING "Slack application client identifier")
set(KESTRUM_DEFAULT_AGENT_ID "kestrumdefaultassistant01" CACHE STRING "Identifier of the service's default assistant agent")
set(KESTRUM_FAVICON_BASE "https://www.google.com" CACHE STRING "The public favicon service that gives the icons of cited web sites")
